/*
 * Applies the application-wide settings on creation, but only from the object that Instance()
 * returns after the base step, so a duplicate cannot override them.
 */
#include "foundation/boot/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace morsel {

void GameManager::OnCreate()
{
    Singleton::OnCreate();
    if (Instance() != this)
        return;
    engine::Application::SetTargetFrameRate(m_targetFramerate);
    engine::Application::SetMultiTouch(false);
    engine::Application::SetNeverSleep(true);
    engine::Time::SetTimeScale(m_timeScale);
}

} // namespace morsel
