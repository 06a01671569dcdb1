#pragma once

#include "engine/core/Weak.h"

#include <vector>

namespace engine {

class Component;

// Implemented by components that place or size objects (layout groups, fitters).
class LayoutController
{
public:
    virtual ~LayoutController() = default;
    // Redoes the layout of what this controller places.
    virtual void ApplyLayout() = 0;
};

// Layout is redone only where something changed, and before anything reads it:
// controllers mark themselves dirty, and reading a transform flushes the queue.
class LayoutQueue
{
public:
    // Queues a controller (a component that is also a LayoutController).
    void MarkDirty(Component& controller);
    // Applies every queued controller, parents before children.
    void Flush();
    bool IsPending() const { return !m_dirty.empty(); }
    // How many times a controller has redone its layout, so that a still frame can show it redid none.
    long AppliedCount() const { return m_applied; }

    // Flushes the current scene's queue, unless a flush is already running.
    static void FlushPending();

private:
    std::vector<Weak<Component>> m_dirty;
    bool m_flushing = false;
    long m_applied = 0;
};

} // namespace engine
