#pragma once

#include "engine/tween/Ease.h"

#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// A value at a time of a clip, reached from the key before it along an ease.
template <typename T> struct Key
{
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

// What a track of a clip drives on the object it names.
enum class ClipProperty
{
    AnchoredPosition, // the rectangle's, x y
    Scale,            // the rectangle's local scale, x y z
    Rotation,         // the rectangle's angle about z, in degrees
    Alpha,            // the object's CanvasGroup alpha
    Color,            // the object's Graphic colour, r g b a
};

// A named moment of a clip, raised through the animator when the clip passes it.
struct ClipEvent
{
    float time = 0;
    std::string name;
};

// Keyframed tracks over children found by path ("" for the animated object itself),
// built in code:
//
//     AnimationClip(0.4f)
//         .Scale("Panel", {{0, glm::vec3(0.8f)}, {0.4f, glm::vec3(1), Ease::OutBack}})
//         .Alpha("", {{0, 0.0f}, {0.2f, 1.0f}})
//         .Event(0.3f, "Stamp");
class AnimationClip
{
public:
    struct Track
    {
        std::string path;
        ClipProperty property;
        std::vector<Key<glm::vec4>> keys; // values packed from the front
    };

    // Without a length, the clip lasts until its last key or event.
    explicit AnimationClip(float length = 0) : m_length(length) {}

    AnimationClip& AnchoredPosition(std::string path, std::initializer_list<Key<glm::vec2>> keys);
    AnimationClip& Scale(std::string path, std::initializer_list<Key<glm::vec3>> keys);
    AnimationClip& Rotation(std::string path, std::initializer_list<Key<float>> keys);
    AnimationClip& Alpha(std::string path, std::initializer_list<Key<float>> keys);
    AnimationClip& Color(std::string path, std::initializer_list<Key<glm::vec4>> keys);
    AnimationClip& Event(float time, std::string name);

    float Length() const;
    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<ClipEvent>& Events() const { return m_events; }

    // A track's value at a time: held before the first key and after the last.
    static glm::vec4 Sample(const Track& track, float time);

private:
    template <typename T>
    AnimationClip& AddTrack(std::string path, ClipProperty property, std::initializer_list<Key<T>> keys);

    float m_length;
    std::vector<Track> m_tracks;
    std::vector<ClipEvent> m_events; // by time
};

} // namespace engine
