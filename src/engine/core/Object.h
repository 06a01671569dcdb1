#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Weak.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// An object of the scene: a name, a rectangle, components and children, all owned.
class Object final : public Tracked
{
public:
    explicit Object(std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    RectTransform& Rect() { return m_rect; }
    const RectTransform& Rect() const { return m_rect; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    // Hierarchy. Roots have no parent.
    Object* Parent() const;
    Object& AddChild(std::string name);
    // Moves the object under another (or to the root with null). With keepWorldPlace
    // the object stays where it is on screen; otherwise it keeps its local values.
    void SetParent(Object* parent, bool keepWorldPlace = true);
    bool IsChildOf(const Object& ancestor) const;
    std::size_t ChildCount() const { return m_children.size(); }
    Object& Child(std::size_t index) const { return *m_children[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    template <typename F> void ForEachChild(F&& visit) const
    {
        for (const auto& child : m_children)
            visit(*child);
    }

    // Finds a descendant by a path of names separated by '/', or null.
    Object* Find(std::string_view path) const;
    // The same, for children the object cannot do without: a missing path is a
    // scene error that names it.
    Object& Get(std::string_view path) const;
    template <typename T> T& Get(std::string_view path) const { return Get(path).template Require<T>(); }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Kept when the scene is loaded anew.
    bool IsPersistent() const { return m_persistent; }
    void SetPersistent(bool persistent) { m_persistent = persistent; }
    bool IsPendingDestroy() const { return m_pendingDestroy; }

    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    // A component the object cannot do without: a missing one is a scene error.
    template <typename T> T& Require() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return m_components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_components[index]; }

    // A deep copy: the same children, values and components, none of the state.
    std::unique_ptr<Object> Clone() const;
    std::string Path() const;

    // Internal notifications from the rectangle and the scene.
    void NotifyRectChanged();
    void NotifyChildrenChanged();
    void NotifyChildMoved();

private:
    friend class Scene;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
    void PropagateActivation(bool active);
    void CollectForLoad(std::vector<Weak<Component>>& components);
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void NotifyDestroyed();
    std::unique_ptr<Object> Detach();
    void Adopt(std::unique_ptr<Object> child, int index);
    [[noreturn]] void SceneError(std::string_view message) const;

    std::string m_name;
    RectTransform m_rect{*this};
    Object* m_parent = nullptr; // the scene's root for root objects
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_persistent = false;
    bool m_pendingDestroy = false;
    bool m_isSceneRoot = false;
};

template <typename T, typename... Args> T& Object::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Component::Cloner cloner = nullptr;
    if constexpr (std::is_copy_constructible_v<T>)
        cloner = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    AttachComponent(std::move(component), cloner);
    return result;
}

template <typename T> T* Object::GetComponent() const
{
    for (const auto& component : m_components)
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->m_destroyed)
            return found;
    return nullptr;
}

template <typename T> T& Object::Require() const
{
    if (T* found = GetComponent<T>())
        return *found;
    SceneError("is missing a required component");
}

template <typename T> T* Object::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    if (T* found = GetComponent<T>())
        return found;
    for (const auto& child : m_children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <typename T> void Object::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const
{
    if (!includeInactive && !ActiveInHierarchy())
        return;
    for (const auto& component : m_components)
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->m_destroyed)
            found.push_back(match);
    for (const auto& child : m_children)
        child->GetComponentsInChildren(found, includeInactive);
}

template <typename T> T* Object::GetComponentInParent() const
{
    for (const Object* object = this; object && !object->m_isSceneRoot; object = object->m_parent)
        if (T* found = object->GetComponent<T>())
            return found;
    return nullptr;
}

} // namespace engine
