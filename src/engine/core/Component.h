#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Object;
class RectTransform;

// Behaviour attached to an object. The object owns it; the scene calls its steps:
// OnCreate once when its object is first active (at scene load, or when added or
// copied into an active place), OnEnable and OnDisable as it becomes live or not,
// OnStart once before its first OnUpdate, OnDestroy when it goes.
class Component : public Tracked
{
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *m_object; }
    RectTransform& Rect() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return m_created; }

    // Starts a routine owned by this component; it runs up to its first wait now.
    // It ends when it returns, when stopped, or when the object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();
    // Calls an action after some scaled seconds, unless this component dies first.
    void Invoke(std::function<void()> action, float seconds);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
    // The object's rectangle changed size, or its parent's did.
    virtual void OnRectChanged() {}
    // A child was added, removed, reordered, (de)activated or resized.
    virtual void OnChildrenChanged() {}
    // A child was moved within this object (its anchored position changed).
    virtual void OnChildMoved() {}

protected:
    // Copies are made when an object is copied: they keep settings, not state.
    Component(const Component& other) : Tracked(other), m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;

private:
    friend class Object;
    friend class Scene;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    void HandleActivated();
    void HandleDeactivated();
    void RunUpdate();
    void Destroyed();
    RoutineHandle Launch(Routine routine, bool keepWhenInactive);

    Object* m_object = nullptr;
    Cloner m_cloner = nullptr;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false; // OnEnable ran without a matching OnDisable
    bool m_started = false;
    bool m_destroyed = false;
};

} // namespace engine
