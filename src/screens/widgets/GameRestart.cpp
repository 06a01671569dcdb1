#include "screens/widgets/GameRestart.h"

#include <utility>

namespace morsel {

bool GameRestart::Request(std::function<void()> first)
{
    m_requested = static_cast<bool>(m_build);
    m_first = std::move(first);
    return m_requested;
}

void GameRestart::OnFrame(engine::FramePhase phase)
{
    if (phase != engine::FramePhase::EndOfFrame || !m_requested)
        return;
    m_requested = false;
    if (const auto first = std::exchange(m_first, {}))
        first();
    // A copy: loading may replace what the scene's systems hold.
    const auto build = m_build;
    m_scene.Load(build);
}

} // namespace morsel
