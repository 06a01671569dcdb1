/*
 * Keeps the tree of objects and passes life steps, updates and change notices through it. A parent
 * owns its children and components; moves go through Detach and Adopt, which hand that ownership
 * over. Activity is the object's own flag joined with those of its ancestors, and
 * PropagateActivation tells components when the result changes. Callbacks may alter or destroy the
 * tree under a walk, so walks go by index and hold a Weak to themselves.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <stdexcept>

namespace engine {

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object()
{
    MarkDead();
    // Children first, then components, each marked dead before it goes.
    m_children.clear();
    m_components.clear();
}

Object* Object::Parent() const
{
    // The scene root is hidden from callers, so top objects seem to have no parent. Code in this
    // class uses m_parent when it needs the root as well.
    return m_parent && !m_parent->m_isSceneRoot ? m_parent : nullptr;
}

Object& Object::AddChild(std::string name)
{
    auto child = std::make_unique<Object>(std::move(name));
    Object& result = *child;
    Adopt(std::move(child), static_cast<int>(m_children.size()));
    return result;
}

std::unique_ptr<Object> Object::Detach()
{
    Object* parent = m_parent;
    auto& siblings = parent->m_children;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& item) { return item.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object. The
    // object must have a parent, and the caller must keep the result.
    std::unique_ptr<Object> self = std::move(*found);
    siblings.erase(found);
    m_parent = nullptr;
    parent->NotifyChildrenChanged();
    return self;
}

void Object::Adopt(std::unique_ptr<Object> child, int index)
{
    Object& adopted = *child;
    // An index out of range is pulled in: 9 among three children becomes 3, which appends.
    index = std::clamp(index, 0, static_cast<int>(m_children.size()));
    m_children.insert(m_children.begin() + index, std::move(child));
    adopted.m_parent = this;
    adopted.m_rect.ParentChanged();
    NotifyChildrenChanged();
}

void Object::SetParent(Object* parent, bool keepWorldPlace)
{
    Scene* scene = Scene::Current();
    Object* target = parent ? parent : &scene->Root();
    // IsChildOf counts an object as its own child, so this refuses both itself and its descendants
    // as the new parent; either would make a loop.
    if (target == m_parent || m_isSceneRoot || (parent && parent->IsChildOf(*this)))
        return;
    // Activity, world matrix and size can all depend on the old parent, so they are read before
    // Detach.
    const bool wasActive = ActiveInHierarchy();
    const glm::mat4 world = m_rect.LocalToWorld();
    const glm::vec2 worldSize = m_rect.Size();
    std::unique_ptr<Object> self = Detach();
    target->Adopt(std::move(self), static_cast<int>(target->m_children.size()));
    if (keepWorldPlace) {
        // The first three columns are the axes, whose lengths are the scale; the fourth is the
        // position. Under a target of scale 2, an object of world scale 1 gets local scale 0.5.
        const glm::mat4 local = target->m_rect.WorldToLocal() * world;
        glm::vec3 scale{glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                        glm::length(glm::vec3(local[2]))};
        // An axis of length 0 would make the division below give NaN.
        for (int axis = 0; axis < 3; ++axis)
            if (scale[axis] == 0)
                scale[axis] = 1;
        const glm::mat3 rotation{glm::vec3(local[0]) / scale.x, glm::vec3(local[1]) / scale.y,
                                 glm::vec3(local[2]) / scale.z};
        m_rect.SetLocalRotation(glm::quat_cast(rotation));
        m_rect.SetLocalScale(scale);
        m_rect.SetSize(worldSize);
        m_rect.SetLocalPosition(glm::vec3(local[3]));
    }
    // Components hear of the move only if it changed their activity, as between an active and an
    // inactive parent.
    if (wasActive != ActiveInHierarchy())
        PropagateActivation(!wasActive);
}

bool Object::IsChildOf(const Object& ancestor) const
{
    for (const Object* object = this; object; object = object->m_parent)
        if (object == &ancestor)
            return true;
    return false;
}

int Object::SiblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index)
{
    if (!m_parent || index == SiblingIndex())
        return;
    Object* parent = m_parent;
    auto& siblings = parent->m_children;
    const int current = SiblingIndex();
    std::unique_ptr<Object> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The index counts places after the object was taken out: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    parent->NotifyChildrenChanged();
}

void Object::SetAsLastSibling()
{
    if (m_parent)
        SetSiblingIndex(static_cast<int>(m_parent->m_children.size()) - 1);
}

Object* Object::Find(std::string_view path) const
{
    // Takes one name per turn: "panel/title" looks for panel here, then title inside it. An empty
    // path gives this object, and a missing name ends the search with null.
    const Object* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (const auto& child : current->m_children)
            if (child->m_name == name && !child->m_pendingDestroy) {
                // The first match in sibling order wins. Children awaiting destruction are passed
                // over, so a new child of the same name can be found at once.
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<Object*>(current);
}

Object& Object::Get(std::string_view path) const
{
    if (Object* found = Find(path))
        return *found;
    // SceneError throws, so a caller of Get has no null to test for.
    SceneError(fmt::format("has no child \"{}\"", path));
}

void Object::SceneError(std::string_view message) const
{
    const std::string text = fmt::format("scene error: {} {}", Path(), message);
    Log::Error(text);
    throw std::logic_error(text);
}

std::string Object::Path() const
{
    if (!m_parent || m_parent->m_isSceneRoot)
        return m_name;
    return m_parent->Path() + "/" + m_name;
}

bool Object::ActiveInHierarchy() const
{
    // The walk includes the scene root. An object with no parent counts as active by its own flag
    // alone, which matters for copies.
    for (const Object* object = this; object; object = object->m_parent)
        if (!object->m_activeSelf)
            return false;
    return true;
}

void Object::SetActive(bool active)
{
    if (active == m_activeSelf)
        return;
    const bool wasActive = ActiveInHierarchy();
    m_activeSelf = active;
    // Under an inactive parent the flag changes but the outcome does not, so components hear
    // nothing until the parent wakes.
    if (wasActive != ActiveInHierarchy())
        PropagateActivation(active);
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

void Object::PropagateActivation(bool active)
{
    Scene* scene = Scene::Current();
    if (scene && active && scene->IsLoading())
        return; // the load runs every creation step once the scene is built
    Weak<Object> self(this);
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Weak<Component> component(m_components[i].get());
        if (active)
            component->HandleActivated();
        else
            component->HandleDeactivated();
        // A callback may have switched this object back. That change ran its own walk, so this one
        // stops rather than send outdated calls.
        if (!self || ActiveInHierarchy() != active)
            return;
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        Object& child = *m_children[i];
        // A child switched off by its own flag is inactive before and after, and so is what lies
        // below it.
        if (child.m_activeSelf)
            child.PropagateActivation(active);
        if (!self || ActiveInHierarchy() != active)
            return;
    }
}

void Object::CollectForLoad(std::vector<Weak<Component>>& components)
{
    if (!m_activeSelf)
        return;
    // Lists an object's components before those of its children, so parents come first. The
    // entries are weak because a component may die before its turn.
    for (const auto& component : m_components)
        components.emplace_back(component.get());
    for (const auto& child : m_children)
        child->CollectForLoad(components);
}

void Object::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner)
{
    Component& attached = *component;
    attached.m_object = this;
    attached.m_cloner = cloner;
    m_components.push_back(std::move(component));
    Scene* scene = Scene::Current();
    // Owner and list are set by now, so OnCreate can use both. During a load the creation steps
    // are left to the load.
    if (ActiveInHierarchy() && !m_isSceneRoot && !(scene && scene->IsLoading()))
        attached.HandleActivated();
}

void Object::RunUpdates()
{
    // Testing the own flag is enough, since a parent that is off returns before it reaches its
    // children.
    if (!m_activeSelf)
        return;
    Weak<Object> self(this);
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->RunUpdate();
        if (!self || !m_activeSelf)
            return;
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->RunUpdates();
        if (!self || !m_activeSelf)
            return;
    }
}

void Object::RunLateUpdates()
{
    if (!m_activeSelf)
        return;
    Weak<Object> self(this);
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        // A component that became live after its turn in RunUpdates has not had OnStart, so its
        // first late update waits for a later frame.
        if (m_components[i]->m_live && m_components[i]->m_started)
            m_components[i]->OnLateUpdate();
        if (!self || !m_activeSelf)
            return;
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->RunLateUpdates();
        if (!self || !m_activeSelf)
            return;
    }
}

void Object::BroadcastFocus(bool focused)
{
    Weak<Object> self(this);
    for (std::size_t i = 0; i < m_components.size() && self; ++i)
        if (m_components[i]->m_live)
            m_components[i]->OnFocusChanged(focused);
    for (std::size_t i = 0; i < m_children.size() && self; ++i)
        if (m_children[i]->m_activeSelf)
            m_children[i]->BroadcastFocus(focused);
}

void Object::BroadcastQuit()
{
    Weak<Object> self(this);
    for (std::size_t i = 0; i < m_components.size() && self; ++i)
        if (m_components[i]->m_live)
            m_components[i]->OnQuit();
    for (std::size_t i = 0; i < m_children.size() && self; ++i)
        if (m_children[i]->m_activeSelf)
            m_children[i]->BroadcastQuit();
}

void Object::NotifyDestroyed()
{
    // Children hear first, while their parents' components are still undestroyed. Nothing is freed
    // here, and a second notice does nothing because Destroyed returns early.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->NotifyDestroyed();
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->Destroyed();
}

std::unique_ptr<Object> Object::Clone() const
{
    // The copy has no parent and no component callback runs for it here; it must be adopted and
    // activated by the caller.
    auto copy = std::make_unique<Object>(m_name);
    copy->m_rect.CopyValuesFrom(m_rect);
    copy->m_layer = m_layer;
    copy->m_activeSelf = m_activeSelf;
    for (const auto& component : m_components) {
        if (component->m_destroyed)
            continue;
        if (!component->m_cloner) {
            // Through a reference to a polymorphic type, typeid names the component's actual
            // class.
            const Component& uncopyable = *component;
            SceneError(
                fmt::format("has a component of type {} that cannot be copied", typeid(uncopyable).name()));
        }
        auto cloned = component->m_cloner(*component);
        Component& attached = *cloned;
        // Linked by hand because AttachComponent would take the parentless copy for active and run
        // OnCreate before the copy is complete.
        attached.m_object = copy.get();
        attached.m_cloner = component->m_cloner;
        copy->m_components.push_back(std::move(cloned));
    }
    for (const auto& child : m_children) {
        if (child->m_pendingDestroy)
            continue;
        auto childCopy = child->Clone();
        childCopy->m_parent = copy.get();
        copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
}

void Object::NotifyRectChanged()
{
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnRectChanged();
    // Size follows the parent only where the anchors differ: a child anchored from (0,0) to (1,0)
    // stretches in width, while one with both at (0,0) keeps its size and is skipped.
    for (const auto& child : m_children)
        if (child->m_rect.AnchorMin() != child->m_rect.AnchorMax())
            child->NotifyRectChanged();
    // The parent is told too, since a layout there may depend on this size. NotifyChildrenChanged
    // itself goes no higher.
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

void Object::NotifyChildrenChanged()
{
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnChildrenChanged();
}

void Object::NotifyChildMoved()
{
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnChildMoved();
}

} // namespace engine
