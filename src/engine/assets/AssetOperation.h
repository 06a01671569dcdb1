#pragma once

#include "engine/assets/AssetEntry.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One load by address or by label. It completes once, on the main thread during
// a later frame, never inside the call that started it. A routine can wait for it.
class AssetOperation final : public Completable
{
public:
    explicit AssetOperation(std::string key) : m_key(std::move(key)) {}

    bool IsDone() const override { return m_status != AssetStatus::Loading; }
    AssetStatus Status() const { return m_status; }
    bool Succeeded() const { return m_status == AssetStatus::Succeeded; }
    // The address or label asked for.
    const std::string& Key() const { return m_key; }

    // A load by address: its sprite, once loaded; null before and on failure.
    std::shared_ptr<Sprite> GetSprite() const { return m_sprites.empty() ? nullptr : m_sprites.front(); }
    // Every sprite that loaded, in name order.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }
    // The objects of a label the game filled itself.
    const std::vector<Weak<Object>>& Objects() const { return m_objects; }

    // Runs the listener when the load completes, or at once if it has.
    [[nodiscard]] Subscription OnCompleted(std::function<void(AssetOperation&)> listener);

private:
    friend class AssetLoader;
    bool EntriesDone() const;
    void Complete();

    std::string m_key;
    std::vector<std::shared_ptr<AssetEntry>> m_entries;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
    std::vector<Weak<Object>> m_objects;
    Event<AssetOperation&> m_completed;
    AssetStatus m_status = AssetStatus::Loading;
    bool m_failed = false; // known to fail before anything loads
};

} // namespace engine
