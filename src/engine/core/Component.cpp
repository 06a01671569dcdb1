/*
 * Runs a component's life steps and owns its routines. Object calls in when activity changes, on
 * updates and at destruction; m_created, m_live and m_started keep OnCreate and OnStart to one
 * call and pair OnEnable with OnDisable. Callbacks may disable or destroy the component, so flags
 * are set before each call and state is checked again after it.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The action is taken by value, so it lives in the coroutine's frame across the wait.
Routine InvokeAfter(std::function<void()> action, float seconds)
{
    co_await WaitSeconds{seconds};
    action();
}

} // namespace

Component::~Component()
{
    MarkDead();
    StopAllRoutines();
}

RectTransform& Component::Rect() const
{
    return m_object->Rect();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Kept even while the object is inactive; HandleActivated reads it when the object wakes.
    m_enabled = enabled;
    if (!m_object || !m_object->ActiveInHierarchy() || m_destroyed)
        return;
    if (enabled)
        HandleActivated();
    else if (m_live) {
        m_live = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && !m_destroyed && m_object && m_object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Launch(std::move(routine), false);
}

void Component::Invoke(std::function<void()> action, float seconds)
{
    Launch(InvokeAfter(std::move(action), seconds), true);
}

RoutineHandle Component::Launch(Routine routine, bool keepWhenInactive)
{
    if (!routine)
        return {};
    if (!keepWhenInactive && !m_object->ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object {}", m_object->Path());
        return {};
    }
    // Finished routines are dropped at each launch, which keeps the list from growing.
    std::erase_if(m_routines, [](const auto& state) { return state->IsDone(); });
    auto state = std::make_shared<RoutineState>(*this, routine.Release(), keepWhenInactive);
    // Listed before it first runs, so that a StopAllRoutines made in its first step reaches it
    // too.
    m_routines.push_back(state);
    Scene::Current()->Routines().Add(state);
    state->Resume();
    return RoutineHandle(state.get());
}

void Component::StopRoutine(const RoutineHandle& routine)
{
    if (RoutineState* state = routine.Get(); state && state->Owner() == this)
        state->Stop();
}

void Component::StopAllRoutines()
{
    // Stopping may free frames whose locals start or stop other routines.
    auto routines = std::move(m_routines);
    m_routines.clear();
    for (auto& state : routines)
        state->Stop();
}

void Component::HandleActivated()
{
    if (m_destroyed)
        return;
    Weak<Component> self(this);
    if (!m_created) {
        m_created = true;
        OnCreate();
        if (!self)
            return;
    }
    // OnCreate may have disabled the component or deactivated its object, so the conditions are
    // read after it.
    if (m_enabled && !m_live && !m_destroyed && m_object->ActiveInHierarchy()) {
        m_live = true;
        OnEnable();
    }
}

void Component::HandleDeactivated()
{
    if (m_live) {
        m_live = false;
        OnDisable();
    }
    std::vector<std::shared_ptr<RoutineState>> kept;
    auto routines = std::move(m_routines);
    m_routines.clear();
    for (auto& state : routines) {
        if (state->KeepsRunningWhenInactive() && !state->IsDone())
            kept.push_back(state);
        else
            state->Stop();
    }
    // Added to the list rather than replacing it, because stopping a routine may have started new
    // ones.
    for (auto& state : kept)
        m_routines.push_back(std::move(state));
}

void Component::RunUpdate()
{
    if (!m_live)
        return;
    if (!m_started) {
        m_started = true;
        Weak<Component> self(this);
        OnStart();
        // If OnStart turned the component off, OnUpdate waits until it is live again; OnStart does
        // not repeat.
        if (!self || !m_live)
            return;
    }
    OnUpdate();
}

void Component::Destroyed()
{
    if (m_destroyed)
        return;
    if (m_live) {
        m_live = false;
        OnDisable();
    }
    m_destroyed = true;
    // A component whose object was never active had no OnCreate, so it gets no OnDestroy.
    if (m_created)
        OnDestroy();
    StopAllRoutines();
}

} // namespace engine
