#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Plays one named state at a time: a clip over the object and its children, once
// or looping, at a speed, on scaled or real time. Enabling the object plays the
// default state from its start. States and clips are built in code.
class Animator : public Component
{
public:
    Animator() = default;
    Animator(const Animator& other);

    Animator& AddState(std::string name, AnimationClip clip, bool loop = false);
    bool HasState(std::string_view name) const;
    // Played when the object is enabled; the first state added unless set.
    void SetDefaultState(std::string name) { m_defaultState = std::move(name); }

    // Starts a state at a point (0..1) of its clip, showing that pose at once.
    void Play(std::string_view name, float normalizedTime = 0);
    // Holds the current pose and raises nothing more.
    void Stop();

    // Empty when nothing has played.
    const std::string& CurrentStateName() const;
    // Seconds the current state lasts at the present speed.
    float CurrentStateLength() const;
    // Loops done and the part of the current one: 1 at the end of a state played once.
    float NormalizedTime() const;
    // A state played once has reached its end (or nothing plays).
    bool IsFinished() const { return m_finished; }

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed < 0 ? 0 : speed; }
    bool IsUnscaled() const { return m_unscaled; }
    // On the real frame time, for transitions that run while the time scale is 0.
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }

    // Raised with an event's name when the clip passes it.
    Event<std::string_view>& ClipEvents() { return m_clipEvents; }
    // Raised with the state's name when a state played once ends.
    Event<std::string_view>& StateEnded() { return m_stateEnded; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    struct State
    {
        std::string name;
        AnimationClip clip;
        bool loop;
    };
    struct Binding
    {
        Weak<Object> object;
        Weak<Component> part; // the group or graphic a track drives
    };

    const State* FindState(std::string_view name) const;
    void Bind();
    void Pose(float time);
    void RaiseEvents(float from, float to);

    std::vector<State> m_states;
    std::string m_defaultState;
    int m_current = -1;
    std::vector<Binding> m_bindings; // one per track of the current clip
    float m_time = 0;                // seconds into the current loop of the clip
    int m_loopCount = 0;
    int m_plays = 0; // tells a step whether a listener played another state
    bool m_justPlayed = false;
    bool m_fromPlay = false;
    float m_speed = 1;
    bool m_unscaled = false;
    bool m_finished = true;
    Event<std::string_view> m_clipEvents;
    Event<std::string_view> m_stateEnded;
};

} // namespace engine
