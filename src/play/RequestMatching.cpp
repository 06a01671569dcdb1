#include "play/LevelManager.h"

namespace morsel {

engine::Routine LevelManager::CheckForMatchingShapesCoroutine()
{
    m_createdNewRequest = false;
    co_return;
}

engine::Routine LevelManager::CompleteClientRequestCoroutine(engine::Weak<Client> /*client*/,
                                                             float /*satietyPoints*/)
{
    co_return;
}

} // namespace morsel
