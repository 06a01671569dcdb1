/*
 * Builds keyframe clips and samples them. The typed key builders pack their values into vec4
 * tracks through AddTrack, so a single Sample serves every property. Keys and events are kept
 * sorted by time, which the binary searches and Length rely on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

// Unused components are 0; Animator::Pose reads back only the leading ones its property needs.
glm::vec4 Pack(float value)
{
    return {value, 0, 0, 0};
}
glm::vec4 Pack(glm::vec2 value)
{
    return {value, 0, 0};
}
glm::vec4 Pack(glm::vec3 value)
{
    return {value, 0};
}
glm::vec4 Pack(glm::vec4 value)
{
    return value;
}

} // namespace

template <typename T>
AnimationClip& AnimationClip::AddTrack(std::string path, ClipProperty property,
                                       std::initializer_list<Key<T>> keys)
{
    Track track{std::move(path), property, {}};
    track.keys.reserve(keys.size());
    for (const Key<T>& key : keys)
        track.keys.push_back({key.time, Pack(key.value), key.ease});
    // Keys may be given in any order. The stable sort keeps keys of equal time as given, so the
    // value jumps there and the last of them holds from that time on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // An empty track is dropped, so Length and Sample can take the front or back key without a
    // check.
    if (!track.keys.empty())
        m_tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AnchoredPosition(std::string path, std::initializer_list<Key<glm::vec2>> keys)
{
    return AddTrack(std::move(path), ClipProperty::AnchoredPosition, keys);
}

AnimationClip& AnimationClip::Scale(std::string path, std::initializer_list<Key<glm::vec3>> keys)
{
    return AddTrack(std::move(path), ClipProperty::Scale, keys);
}

// Angles blend as plain numbers: 0 to 350 turns the long way, through 175.
AnimationClip& AnimationClip::Rotation(std::string path, std::initializer_list<Key<float>> keys)
{
    return AddTrack(std::move(path), ClipProperty::Rotation, keys);
}

AnimationClip& AnimationClip::Alpha(std::string path, std::initializer_list<Key<float>> keys)
{
    return AddTrack(std::move(path), ClipProperty::Alpha, keys);
}

AnimationClip& AnimationClip::Color(std::string path, std::initializer_list<Key<glm::vec4>> keys)
{
    return AddTrack(std::move(path), ClipProperty::Color, keys);
}

AnimationClip& AnimationClip::Event(float time, std::string name)
{
    // An event goes after those of the same time, so they are raised in the order they were added.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                                     [](float t, const ClipEvent& event) { return t < event.time; });
    m_events.insert(at, ClipEvent{time, std::move(name)});
    return *this;
}

float AnimationClip::Length() const
{
    if (m_length > 0)
        return m_length;
    float end = 0;
    for (const Track& track : m_tracks)
        end = std::max(end, track.keys.back().time);
    if (!m_events.empty())
        end = std::max(end, m_events.back().time);
    return end;
}

glm::vec4 AnimationClip::Sample(const Track& track, float time)
{
    const auto& keys = track.keys;
    // Finds the first key strictly after the time. With keys at 0 and 0.2, time 0.05 gives the
    // fraction 0.25, shaped by the later key's ease; the first key's ease is never used.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key<glm::vec4>& key) { return t < key.time; });
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const auto& before = *(next - 1);
    const float span = next->time - before.time;
    const float t = span > 0 ? Evaluate(next->ease, (time - before.time) / span) : 1.0f;
    return before.value + (next->value - before.value) * t;
}

} // namespace engine
