#include "play/LevelManager.h"

namespace morsel {

engine::Routine LevelManager::UseTurnCoroutine()
{
    m_canPlay = false;
    ReduceTurn(false);
    co_await CheckForMatchingShapesCoroutine();
    m_canPlay = true;
}

} // namespace morsel
