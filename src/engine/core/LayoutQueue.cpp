/*
 * Gathers controllers whose layout is out of date and redoes them in rounds, parents before
 * children. Controllers dirtied during a round wait in m_dirty for the next, up to eight rounds;
 * what remains is then dropped with a warning.
 */
#include "engine/core/LayoutQueue.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {

int Depth(const Object& object)
{
    int depth = 0;
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

} // namespace

void LayoutQueue::MarkDirty(Component& controller)
{
    // A controller is queued once however often it is marked, so it is applied at most once a
    // round.
    for (const auto& queued : m_dirty)
        if (queued.Get() == &controller)
            return;
    m_dirty.emplace_back(&controller);
}

void LayoutQueue::Flush()
{
    // A controller that reads a transform during ApplyLayout can come back here; the outer flush
    // carries on instead.
    if (m_flushing)
        return;
    m_flushing = true;
    // A layout may dirty others (a fitter resizing a group's child); a few rounds settle it.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && !m_dirty.empty(); ++round) {
        std::vector<Weak<Component>> batch;
        batch.swap(m_dirty);
        // Dead entries must go before the sort, which dereferences each one.
        std::erase_if(batch, [](const Weak<Component>& item) { return !item; });
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
            return Depth(a->GetObject()) < Depth(b->GetObject());
        });
        for (const auto& item : batch)
            if (Component* component = item.Get())
                if (auto* controller = dynamic_cast<LayoutController*>(component)) {
                    controller->ApplyLayout();
                    ++m_applied;
                }
    }
    if (!m_dirty.empty()) {
        Log::Warning("layout did not settle; {} controllers still dirty", m_dirty.size());
        m_dirty.clear();
    }
    m_flushing = false;
}

void LayoutQueue::FlushPending()
{
    Scene* scene = Scene::Current();
    if (scene && scene->Layout().IsPending())
        scene->Layout().Flush();
}

} // namespace engine
