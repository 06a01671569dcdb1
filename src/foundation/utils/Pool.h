#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/PoolItem.h"
#include "foundation/utils/Poolable.h"
#include "foundation/utils/Singleton.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morsel {

// Reusable objects by pool id. Each id keeps its template and its idle copies, oldest first;
// idle copies are inactive under the pool's object. Copies are made ahead at creation and on
// demand afterwards, and never destroyed by handing out and giving back.
class Pool : public Singleton<Pool>
{
public:
    using engine::Component::GetObject;

    Pool() = default;
    Pool(const Pool&) = delete;

    // The templates registered at creation, in order.
    void SetPooledItems(std::vector<PoolItem> items) { m_pooledItems = std::move(items); }

    // The longest idle copy of that id, or a new one unless onlyPooled; it is active at the
    // scene's root where it was on screen, and has had its PoolInit. None for an unknown id,
    // or when onlyPooled finds nothing idle.
    Poolable* GetObject(std::string_view id, bool onlyPooled = false);
    // Puts an object back among the idle copies of its id; one of an unknown id is destroyed at
    // once, and one already idle stays as it is.
    void PoolObject(Poolable& object);

    Poolable* GetPrefab(std::string_view id);
    bool IsRegistered(std::string_view id) const { return m_pooledObjects.contains(id); }
    // Destroys the idle copies of that id at once and forgets it; the template stays.
    void DestroyPool(std::string_view id);
    // Adds a template under its pool id with that many idle copies.
    void RegisterObject(Poolable& prefab, int amount);

    void OnCreate() override;

private:
    struct IdHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    // The template first, then the idle copies, oldest first.
    using PooledList = std::deque<engine::Weak<Poolable>>;

    PooledList* Find(std::string_view id);
    Poolable& MakeCopy(const Poolable& prefab);

    std::vector<PoolItem> m_pooledItems;
    std::unordered_map<std::string, PooledList, IdHash, std::equal_to<>> m_pooledObjects;
    // Numbers the copies made on demand, across every id.
    int m_indexClones = 0;
};

} // namespace morsel
