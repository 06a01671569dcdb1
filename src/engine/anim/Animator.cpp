/*
 * Advances one state's clip each update, poses the bound objects and then raises the events the
 * step passed. Play resolves tracks to objects through Bind, and Pose uses those bindings by track
 * index until the next Play. Listeners may call Play or Stop in the middle of a step, so m_plays
 * and m_finished are checked before the step goes on.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Copies states and settings only. The copy has nothing playing, no bindings to the other's
// children and no listeners of its own.
Animator::Animator(const Animator& other)
    : Component(other), m_states(other.m_states), m_defaultState(other.m_defaultState),
      m_speed(other.m_speed), m_unscaled(other.m_unscaled)
{
}

Animator& Animator::AddState(std::string name, AnimationClip clip, bool loop)
{
    if (m_defaultState.empty())
        m_defaultState = name;
    m_states.push_back({std::move(name), std::move(clip), loop});
    return *this;
}

const Animator::State* Animator::FindState(std::string_view name) const
{
    // With duplicate names the first one added is found.
    for (const State& state : m_states)
        if (state.name == name)
            return &state;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const
{
    return FindState(name) != nullptr;
}

void Animator::Play(std::string_view name, float normalizedTime)
{
    const State* state = FindState(name);
    if (!state) {
        Log::Warning("{} has no animator state {}", GetObject().Path(), name);
        return;
    }
    // Kept as an index, since a pointer would dangle once AddState grows the vector.
    m_current = static_cast<int>(state - m_states.data());
    m_time = std::clamp(normalizedTime, 0.0f, 1.0f) * state->clip.Length();
    m_loopCount = 0;
    m_finished = false;
    m_justPlayed = true;
    ++m_plays;
    Bind();
    Pose(m_time);
    // A state of no length ends here, inside Play, without raising its clip events. m_finished is
    // set before the raise so that a listener can play another state without having it marked
    // finished.
    if (state->clip.Length() <= 0 && !state->loop) {
        m_finished = true;
        m_stateEnded.Raise(state->name);
    }
}

void Animator::Stop()
{
    m_finished = true;
}

const std::string& Animator::CurrentStateName() const
{
    static const std::string none;
    return m_current < 0 ? none : m_states[static_cast<std::size_t>(m_current)].name;
}

float Animator::CurrentStateLength() const
{
    // Speed 0 would divide by zero. A 2 second clip at speed 0.5 lasts 4 seconds.
    if (m_current < 0 || m_speed <= 0)
        return 0;
    return m_states[static_cast<std::size_t>(m_current)].clip.Length() / m_speed;
}

float Animator::NormalizedTime() const
{
    if (m_current < 0)
        return 0;
    const float length = m_states[static_cast<std::size_t>(m_current)].clip.Length();
    // Three loops done and 0.5 seconds into a 2 second clip give 3.25; a clip of no length counts
    // as at its end.
    return static_cast<float>(m_loopCount) + (length > 0 ? m_time / length : 1.0f);
}

void Animator::OnEnable()
{
    if (!m_defaultState.empty() && HasState(m_defaultState))
        Play(m_defaultState);
}

void Animator::OnUpdate()
{
    if (m_finished || m_current < 0)
        return;
    const State& state = m_states[static_cast<std::size_t>(m_current)];
    const float length = state.clip.Length();
    const float delta = (m_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * m_speed;
    // A step of no time uses nothing up: m_justPlayed stays set, so events at the start point wait
    // for the first real step.
    if (delta <= 0)
        return;
    const float from = m_time;
    const float to = m_time + delta;
    const int play = m_plays;
    m_fromPlay = m_justPlayed;
    m_justPlayed = false;
    if (!state.loop && to >= length) {
        // The step is cut to the end, so the pose lands on the last moment and events at exactly
        // the length are still raised.
        m_time = length;
        Pose(length);
        RaiseEvents(from, length);
        if (m_plays == play && !m_finished) {
            m_finished = true;
            m_stateEnded.Raise(state.name);
        }
        return;
    }
    m_time = to;
    if (length > 0 && m_time >= length) {
        // One step may span several loops: reaching 5 seconds in a 2 second clip adds 2 loops and
        // leaves 1 second.
        const float loops = std::floor(m_time / length);
        m_loopCount += static_cast<int>(loops);
        m_time -= loops * length;
    }
    Pose(m_time);
    // Events take the unwrapped step, because m_time may already be back near the start of the
    // clip.
    RaiseEvents(from, to);
}

void Animator::Bind()
{
    const State& state = m_states[static_cast<std::size_t>(m_current)];
    // One binding per track, even for a missing child, so that the indexes match in Pose, which
    // skips the empty ones.
    m_bindings.assign(state.clip.Tracks().size(), Binding{});
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        const AnimationClip::Track& track = state.clip.Tracks()[i];
        Object* object = track.path.empty() ? &GetObject() : GetObject().Find(track.path);
        if (!object) {
            Log::Error("{}: the animator state {} names no child {}", GetObject().Path(), state.name,
                       track.path);
            continue;
        }
        m_bindings[i].object = object;
        if (track.property == ClipProperty::Alpha)
            m_bindings[i].part = object->GetComponent<CanvasGroup>();
        else if (track.property == ClipProperty::Color)
            m_bindings[i].part = object->GetComponent<Graphic>();
    }
}

void Animator::Pose(float time)
{
    const State& state = m_states[static_cast<std::size_t>(m_current)];
    const auto& tracks = state.clip.Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Object* object = m_bindings[i].object.Get();
        if (!object)
            continue;
        const glm::vec4 value = AnimationClip::Sample(tracks[i], time);
        RectTransform& rect = object->Rect();
        switch (tracks[i].property) {
        case ClipProperty::AnchoredPosition:
            rect.SetAnchoredPosition(glm::vec2(value));
            break;
        case ClipProperty::Scale:
            rect.SetLocalScale(glm::vec3(value));
            break;
        case ClipProperty::Rotation:
            rect.SetLocalEulerAngles({0, 0, value.x});
            break;
        case ClipProperty::Alpha:
            // The cast holds because Bind stores a CanvasGroup for Alpha tracks and a Graphic for
            // Color tracks.
            if (auto* group = static_cast<CanvasGroup*>(m_bindings[i].part.Get()))
                group->SetAlpha(value.x);
            break;
        case ClipProperty::Color:
            if (auto* graphic = static_cast<Graphic*>(m_bindings[i].part.Get()))
                graphic->SetColor(value);
            break;
        }
    }
}

void Animator::RaiseEvents(float from, float to)
{
    const State& state = m_states[static_cast<std::size_t>(m_current)];
    const auto& events = state.clip.Events();
    const float length = state.clip.Length();
    // With length 0 a looping state would never leave the loop below.
    if (events.empty() || length <= 0)
        return;
    const int play = m_plays;
    // Walk every loop the step went through; the first step after Play also takes
    // the events at the very point it started from.
    for (float loop = 0; loop * length <= to; loop += 1) {
        for (const ClipEvent& event : events) {
            // With length 2 and a step from 1.9 to 2.3, an event at 0.1 falls at 0.1 in the first
            // loop, already passed, and at 2.1 in the second, so it is raised once.
            const float at = loop * length + event.time;
            const bool passed = at > from || (m_fromPlay && at == from);
            if (passed && at <= to) {
                m_clipEvents.Raise(event.name);
                // A listener may have played another state or stopped: this step is over.
                if (m_plays != play || m_finished)
                    return;
            }
        }
        if (!state.loop)
            break;
    }
}

} // namespace engine
