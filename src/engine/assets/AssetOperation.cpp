/*
 * Follows one load: AssetLoader polls EntriesDone, then calls Complete once to gather the sprites
 * and tell the listeners.
 */
#include "engine/assets/AssetOperation.h"

#include <algorithm>

namespace engine {

Subscription AssetOperation::OnCompleted(std::function<void(AssetOperation&)> listener)
{
    if (IsDone()) {
        listener(*this);
        return {};
    }
    return m_completed.Subscribe(std::move(listener));
}

bool AssetOperation::EntriesDone() const
{
    // Failed entries count as done, and so does an empty list.
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const auto& entry) { return entry->status != AssetStatus::Loading; });
}

void AssetOperation::Complete()
{
    bool failed = m_failed;
    for (const auto& entry : m_entries) {
        if (entry->sprite)
            m_sprites.push_back(entry->sprite);
        // One failed picture fails the whole load, though the sprites that did load are kept.
        failed = failed || entry->status == AssetStatus::Failed;
    }
    // Set before the raise so that listeners see the final status.
    m_status = failed ? AssetStatus::Failed : AssetStatus::Succeeded;
    m_completed.Raise(*this);
}

} // namespace engine
