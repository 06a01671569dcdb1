/*
 * Owns the object tree under a hidden root and runs each frame in two halves. Advance moves the
 * clock, then runs updates, routines, late updates and layout, with the system phases in between.
 * FinishFrame follows the drawing and empties the queues that Destroy fills. Objects made by Load
 * or Instantiate go through RunCreationSteps if they are active.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

Scene*& CurrentScene()
{
    static Scene* current = nullptr;
    return current;
}

std::size_t CountObjects(const Object& object)
{
    std::size_t count = 1;
    object.ForEachChild([&count](const Object& child) { count += CountObjects(child); });
    return count;
}

} // namespace

// Effects draw from their own generator, so they don't shift the game's random sequence. The scene
// that was current is saved in m_previous before the body replaces it.
Scene::Scene(std::uint64_t seed)
    : m_root(std::make_unique<Object>("")), m_gameRandom(std::make_unique<SeededRandom>(seed)),
      m_effectsRandom(std::make_unique<SeededRandom>(seed ^ 0x5eed5eedull)), m_previous(CurrentScene())
{
    m_root->m_isSceneRoot = true;
    CurrentScene() = this;
}

Scene::~Scene()
{
    // Components may still reach the scene while they go.
    CurrentScene() = this;
    // Objects go first, while the routines and systems they may call still exist.
    m_root->NotifyDestroyed();
    m_root.reset();
    m_routines.Clear();
    m_systems.clear();
    CurrentScene() = m_previous;
}

Scene* Scene::Current()
{
    return CurrentScene();
}

Object& Scene::CreateObject(std::string name)
{
    return m_root->AddChild(std::move(name));
}

Object& Scene::Instantiate(const Object& original, Object* parent, bool keepWorldPlace)
{
    std::unique_ptr<Object> copy = original.Clone();
    copy->m_name += "(Copy)";
    Object& result = *copy;
    Object* target = parent ? parent : m_root.get();
    const glm::mat4 world = original.Rect().LocalToWorld();
    target->Adopt(std::move(copy), static_cast<int>(target->ChildCount()));
    if (keepWorldPlace)
        result.Rect().SetPosition(glm::vec3(world[3]));
    if (result.ActiveInHierarchy())
        RunCreationSteps(result);
    return result;
}

void Scene::Load(const std::function<void(Scene&)>& build)
{
    // Gathered first, because DestroyImmediate detaches objects from the list being walked.
    std::vector<Object*> leaving;
    m_root->ForEachChild([&leaving](Object& root) {
        if (!root.IsPersistent())
            leaving.push_back(&root);
    });
    for (Object* root : leaving)
        DestroyImmediate(*root);

    // Relies on new children being appended: with two persistent objects left, what build makes
    // starts at index 2. The new ones are listed before their creation steps run, since those may
    // add more children.
    const std::size_t firstNew = m_root->ChildCount();
    m_loading = true;
    build(*this);
    m_loading = false;
    std::vector<Object*> built;
    for (std::size_t i = firstNew; i < m_root->ChildCount(); ++i)
        built.push_back(&m_root->Child(i));
    for (Object* root : built)
        RunCreationSteps(*root);
}

void Scene::RunCreationSteps(Object& root)
{
    // Every object active now gets its creation step, even if an earlier one
    // deactivates it; enabling follows for those still active afterwards.
    std::vector<Weak<Component>> components;
    root.CollectForLoad(components);
    // The handles are weak because a step may destroy a later component. m_created is set before
    // OnCreate, so a nested run doesn't call it twice.
    for (auto& component : components)
        if (component && !component->m_created && !component->m_destroyed) {
            component->m_created = true;
            component->OnCreate();
        }
    for (auto& component : components)
        if (component && component->GetObject().ActiveInHierarchy())
            component->HandleActivated();
}

// Queues an object once, however often it is called, and ignores the scene root.
void Scene::Destroy(Object& object)
{
    if (object.m_pendingDestroy || object.m_isSceneRoot)
        return;
    object.m_pendingDestroy = true;
    m_pendingObjects.emplace_back(&object);
}

void Scene::Destroy(Component& component)
{
    m_pendingComponents.emplace_back(&component);
}

void Scene::DestroyImmediate(Object& object)
{
    if (object.m_isSceneRoot || !object.IsAlive())
        return;
    object.NotifyDestroyed();
    std::unique_ptr<Object> owned = object.Detach();
    owned.reset();
}

std::size_t Scene::ObjectCount() const
{
    return CountObjects(*m_root) - 1;
}

void Scene::Advance(float realDelta)
{
    CurrentScene() = this;
    m_clock.Advance(realDelta);
    RunPhase(FramePhase::BeforeUpdate);
    m_root->RunUpdates();
    m_routines.Resume(m_clock);
    RunPhase(FramePhase::AfterUpdate);
    m_root->RunLateUpdates();
    RunPhase(FramePhase::Layout);
    m_layout.Flush();
}

void Scene::FinishFrame()
{
    m_routines.ResumeAtEndOfFrame(m_clock);
    RunPhase(FramePhase::EndOfFrame);
    DestroyPending();
}

void Scene::RunPhase(FramePhase phase)
{
    // Goes by index, since OnFrame may create a system and so grow the vector; the new one is then
    // called in this same phase.
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->OnFrame(phase);
}

void Scene::DestroyPending()
{
    // Callbacks may queue more destruction, so each list is moved out before it is walked, and the
    // loop runs until both are empty. A component queued twice is skipped the second time, as its
    // handle reads null by then.
    while (!m_pendingObjects.empty() || !m_pendingComponents.empty()) {
        auto components = std::move(m_pendingComponents);
        m_pendingComponents.clear();
        for (auto& weak : components) {
            Component* component = weak.Get();
            if (!component)
                continue;
            component->Destroyed();
            auto& owned = component->GetObject().m_components;
            std::erase_if(owned, [component](const auto& item) { return item.get() == component; });
        }
        auto objects = std::move(m_pendingObjects);
        m_pendingObjects.clear();
        for (auto& weak : objects)
            if (Object* object = weak.Get())
                DestroyImmediate(*object);
    }
}

void Scene::SetFocus(bool focused)
{
    m_root->BroadcastFocus(focused);
}

void Scene::NotifyQuit()
{
    m_root->BroadcastQuit();
}

} // namespace engine
