#pragma once

#include "engine/core/Object.h"

namespace engine::events {

// Whether the object has a live component implementing the handler interface H.
template <typename H> bool HasHandler(const Object& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<H*>(&component))
            return true;
    }
    return false;
}

// The object itself or its nearest ancestor that handles H, or null.
template <typename H> Object* FindHandler(Object* start)
{
    for (Object* object = start; object; object = object->Parent())
        if (HasHandler<H>(*object))
            return object;
    return nullptr;
}

// Calls every live handler H on the target; a handler may deactivate or destroy
// anything, so liveness is checked before each call. Returns whether one was called.
template <typename H, typename Call> bool Execute(Object* target, Call&& call)
{
    if (!target)
        return false;
    Weak<Object> alive(target);
    bool called = false;
    for (std::size_t i = 0; alive && i < target->ComponentCount(); ++i) {
        Component& component = target->ComponentAt(i);
        if (!component.IsActiveAndEnabled())
            continue;
        if (H* handler = dynamic_cast<H*>(&component)) {
            called = true;
            call(*handler);
        }
    }
    return called;
}

} // namespace engine::events
