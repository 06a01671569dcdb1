/*
 * Keeps one list per id, with the template at the front and idle copies behind it. RegisterObject
 * creates the list and fills it through PoolObject; GetObject takes a copy out, or clones the
 * template when none is idle, and PoolObject appends it again. A copy that is handed out is in no
 * list, so it is reused only if its holder gives it back.
 */
#include "foundation/utils/Pool.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/content/IdList.h"

#include <algorithm>

namespace morsel {

void Pool::OnCreate()
{
    Singleton<Pool>::OnCreate();
    if (!IdList::Load<PoolIds>()) {
        engine::Log::Error("PoolIds file not found in Resources");
        return;
    }
    m_indexClones = 0;
    m_pooledObjects.clear();
    for (const PoolItem& item : m_pooledItems)
        if (Poolable* prefab = item.prefab.Get())
            RegisterObject(*prefab, item.amount);
}

Pool::PooledList* Pool::Find(std::string_view id)
{
    const auto found = m_pooledObjects.find(id);
    return found == m_pooledObjects.end() ? nullptr : &found->second;
}

Poolable& Pool::MakeCopy(const Poolable& prefab)
{
    engine::Object& copy = engine::Scene::Current()->Instantiate(prefab.GetObject());
    return copy.Require<Poolable>();
}

void Pool::RegisterObject(Poolable& prefab, int amount)
{
    // The list and its template must exist before the loop, because PoolObject destroys an object
    // whose id has no list.
    auto& list = m_pooledObjects[prefab.GetPoolId()];
    list.emplace_back(prefab);
    for (int i = 0; i < amount; ++i) {
        Poolable& copy = MakeCopy(prefab);
        copy.GetObject().SetName(prefab.GetObject().Name() + " " + std::to_string(i));
        PoolObject(copy);
    }
}

Poolable* Pool::GetObject(std::string_view id, bool onlyPooled)
{
    PooledList* list = Find(id);
    if (!list) {
        engine::Log::Warning("{} type is not registered in pool", id);
        return nullptr;
    }
    Poolable* object = nullptr;
    // Copies destroyed by someone else while idle are dropped on the way.
    while (!object && list->size() > 1) {
        // Index 0 is the template, so the search starts at 1, the oldest idle copy.
        object = (*list)[1].Get();
        list->erase(list->begin() + 1);
    }
    if (!object) {
        Poolable* prefab = list->front().Get();
        if (onlyPooled || !prefab)
            return nullptr;
        object = &MakeCopy(*prefab);
        object->GetObject().SetName(object->GetObject().Name() + " " + std::to_string(m_indexClones++));
    }
    engine::Object& placed = object->GetObject();
    placed.SetParent(nullptr, true);
    placed.SetActive(true);
    // Comes last, so that an override finds the object already active and at the root.
    object->PoolInit();
    return object;
}

void Pool::PoolObject(Poolable& object)
{
    PooledList* list = Find(object.GetPoolId());
    if (!list) {
        engine::Scene::Current()->DestroyImmediate(object.GetObject());
        return;
    }
    // A second entry for the same object would let it be handed to two holders at once.
    if (std::find(list->begin(), list->end(), &object) != list->end())
        return;
    list->emplace_back(object);
    object.PoolRelease();
    engine::Object& placed = object.GetObject();
    placed.SetActive(false);
    placed.SetParent(&GetObject(), false);
}

Poolable* Pool::GetPrefab(std::string_view id)
{
    if (PooledList* list = Find(id))
        return list->front().Get();
    engine::Log::Warning("{} type is not registered in pool", id);
    return nullptr;
}

void Pool::DestroyPool(std::string_view id)
{
    const auto found = m_pooledObjects.find(id);
    if (found == m_pooledObjects.end())
        return;
    PooledList& list = found->second;
    // Counting down to 1 spares the template: three entries visit 2, then 1. The unsigned
    // subtraction cannot wrap, since a registered list keeps at least its template entry.
    for (std::size_t i = list.size() - 1; i >= 1; --i)
        if (Poolable* copy = list[i].Get())
            engine::Scene::Current()->DestroyImmediate(copy->GetObject());
    // Copies still handed out are untouched; one given back later finds no list and is destroyed
    // by PoolObject, unless the id was registered again.
    m_pooledObjects.erase(found);
}

} // namespace morsel
