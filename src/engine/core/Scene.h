#pragma once

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/LayoutQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

enum class FramePhase
{
    BeforeUpdate, // input
    AfterUpdate,  // after components and routines: tweens, animation
    Layout,       // after late updates: layout, particles, what drawing needs
    EndOfFrame,   // after drawing
};

// A service living as long as the scene (tweens, input, audio...), called at each phase.
class SceneSystem
{
public:
    virtual ~SceneSystem() = default;
    virtual void OnFrame(FramePhase /*phase*/) {}
};

// The scene: every object, the frame loop and the clock. Destroying it leaves
// nothing behind, so one process can make any number of scenes, one at a time.
class Scene
{
public:
    explicit Scene(std::uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();

    Object& CreateObject(std::string name);
    // Copies an object with its children; the copy has had its creation steps when
    // it is returned, if it is active.
    Object& Instantiate(const Object& original, Object* parent = nullptr, bool keepWorldPlace = false);
    // Replaces every object that does not persist by what build makes, then runs
    // the creation steps of every active object.
    void Load(const std::function<void(Scene&)>& build);

    // Destruction takes effect at the end of the frame.
    void Destroy(Object& object);
    void Destroy(Component& component);
    void DestroyImmediate(Object& object);

    Object& Root() { return *m_root; }
    Object* Find(std::string_view path) const { return m_root->Find(path); }
    template <typename T> T* FindObjectOfType() const { return m_root->GetComponentInChildren<T>(false); }
    template <typename T> void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const
    {
        m_root->GetComponentsInChildren(found, includeInactive);
    }
    std::size_t ObjectCount() const;

    // One frame: everything up to drawing, then what follows it.
    void Advance(float realDelta);
    void FinishFrame();
    void SetFocus(bool focused);
    // Tells every component that the game quits; the host then ends.
    void NotifyQuit();
    // Asks the host to end after this frame; the status is the program's exit status,
    // non-zero for a run that could not go on.
    void RequestQuit(int exitStatus = 0)
    {
        m_quitRequested = true;
        m_exitStatus = exitStatus;
    }
    bool IsQuitRequested() const { return m_quitRequested; }
    int ExitStatus() const { return m_exitStatus; }
    // True while Load builds the scene: creation steps wait until it is built.
    bool IsLoading() const { return m_loading; }

    FrameClock& Clock() { return m_clock; }
    RandomSource& GameRandom() { return *m_gameRandom; }
    RandomSource& EffectsRandom() { return *m_effectsRandom; }
    void SetGameRandom(std::unique_ptr<RandomSource> random) { m_gameRandom = std::move(random); }
    void SetEffectsRandom(std::unique_ptr<RandomSource> random) { m_effectsRandom = std::move(random); }
    LayoutQueue& Layout() { return m_layout; }
    // Set by the host before each frame.
    InputFrame& Input() { return m_input; }
    ScreenInfo& Screen() { return m_screen; }
    ApplicationSettings& Settings() { return m_settings; }
    RoutineScheduler& Routines() { return m_routines; }

    // The scene's one system of a type, made on first use.
    template <typename S> S& System()
    {
        auto found = m_systemIndex.find(typeid(S));
        if (found != m_systemIndex.end())
            return static_cast<S&>(*m_systems[found->second]);
        auto system = std::make_unique<S>(*this);
        S& result = *system;
        m_systemIndex.emplace(typeid(S), m_systems.size());
        m_systems.push_back(std::move(system));
        return result;
    }
    template <typename S> S* FindSystem() const
    {
        auto found = m_systemIndex.find(typeid(S));
        return found == m_systemIndex.end() ? nullptr : static_cast<S*>(m_systems[found->second].get());
    }

private:
    void RunPhase(FramePhase phase);
    void DestroyPending();
    void RunCreationSteps(Object& root);

    std::unique_ptr<Object> m_root;
    FrameClock m_clock;
    std::unique_ptr<RandomSource> m_gameRandom;
    std::unique_ptr<RandomSource> m_effectsRandom;
    LayoutQueue m_layout;
    InputFrame m_input;
    ScreenInfo m_screen;
    ApplicationSettings m_settings;
    RoutineScheduler m_routines;
    std::vector<std::unique_ptr<SceneSystem>> m_systems;
    std::unordered_map<std::type_index, std::size_t> m_systemIndex;
    std::vector<Weak<Object>> m_pendingObjects;
    std::vector<Weak<Component>> m_pendingComponents;
    Scene* m_previous = nullptr;
    bool m_loading = false;
    bool m_quitRequested = false;
    int m_exitStatus = 0;
};

} // namespace engine
