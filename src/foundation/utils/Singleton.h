#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

namespace morsel {

// Base of a component that the scene holds exactly once, reached through Instance().
// A subclass with its own creation step calls this one first.
template <typename T> class Singleton : public engine::Component
{
public:
    // The registered instance; while there is none, or it has died, the first one on an
    // active object of the scene, which is registered. Never makes one.
    static T* Instance()
    {
        if (T* registered = s_instance.Get())
            return registered;
        const engine::Scene* scene = engine::Scene::Current();
        s_instance = scene ? scene->FindObjectOfType<T>() : nullptr;
        return s_instance.Get();
    }

    // Keeps the object, moved to the scene's root, when the scene is loaded anew.
    bool PersistAcrossScene() const { return m_persistAcrossScene; }
    void SetPersistAcrossScene(bool persist) { m_persistAcrossScene = persist; }

    void OnCreate() override
    {
        T* registered = s_instance.Get();
        if (registered && registered != this) {
            engine::Log::Info("DESTROYING {}", registered->GetObject().Name());
            engine::Scene::Current()->Destroy(GetObject());
            return;
        }
        s_instance = static_cast<T*>(this);
        if (m_persistAcrossScene) {
            GetObject().SetParent(nullptr);
            GetObject().SetPersistent(true);
        }
    }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

private:
    // Weak, so that it reads as none once the object or the whole scene is gone.
    inline static engine::Weak<T> s_instance;
    bool m_persistAcrossScene = false;
};

} // namespace morsel
