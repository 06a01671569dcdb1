/*
 * Relays frame, focus and quit moments to the device services and the preference store, skipping
 * whichever is null.
 */
#include "engine/platform/HostServices.h"

#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

void HostServices::BeforeFrame()
{
    if (m_services)
        m_services->Update();
}

void HostServices::AfterFrame()
{
    if (m_store)
        m_store->EndFrame();
}

void HostServices::FocusChanged(Scene& scene, bool focused)
{
    // The scene hears first, so that what it writes in response can still be in the commit below.
    scene.SetFocus(focused);
    if (m_services)
        m_services->OnFocusChanged(focused);
    if (!focused && m_store)
        m_store->CommitNow();
}

void HostServices::Quit(Scene& scene)
{
    scene.NotifyQuit();
    if (m_store)
        m_store->CommitNow();
}

} // namespace engine
