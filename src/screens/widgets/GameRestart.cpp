#include "screens/widgets/GameRestart.h"

namespace morsel {

bool GameRestart::Request()
{
    m_requested = static_cast<bool>(m_build);
    return m_requested;
}

void GameRestart::OnFrame(engine::FramePhase phase)
{
    if (phase != engine::FramePhase::EndOfFrame || !m_requested)
        return;
    m_requested = false;
    // A copy: loading may replace what the scene's systems hold.
    const auto build = m_build;
    m_scene.Load(build);
}

} // namespace morsel
