#pragma once

namespace engine {

class DeviceServices;
class PreferenceStore;
class Scene;

// What a host does around the scene for the store and the device services, the
// same in the window and on the virtual clock: a frame's flushed writes are
// committed at its end, and at once when focus is lost and on quit.
class HostServices
{
public:
    HostServices() = default;
    HostServices(PreferenceStore* store, DeviceServices* services) : m_store(store), m_services(services) {}

    void BeforeFrame();
    void AfterFrame();
    void FocusChanged(Scene& scene, bool focused);
    void Quit(Scene& scene);

private:
    PreferenceStore* m_store = nullptr;
    DeviceServices* m_services = nullptr;
};

} // namespace engine
