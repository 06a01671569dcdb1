#pragma once

#include "engine/tween/MotionTweens.h"
#include "engine/tween/TweenSystem.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class RectTransform;

enum class RotateMode
{
    Shortest, // along the shorter arc
    Full,     // through every degree between the angles, so 0 to 360 is a whole turn
};

// Shortcuts for the current scene's tweens. Tweens of a rectangle belong to its
// object and die with it. Distances are in the units of the rectangle's parent
// (layout units); a world move or jump goes to a point on screen, in pixels.
struct Tweens
{
    // Any value of a target through a getter and a setter.
    template <typename T>
    static Tween& To(const Tracked& target, std::type_identity_t<typename PropertyTween<T>::Getter> getter,
                     std::type_identity_t<typename PropertyTween<T>::Setter> setter, T end, float seconds)
    {
        return TweenSystem::Current().To<T>(target, std::move(getter), std::move(setter), end, seconds);
    }
    static Sequence& CreateSequence() { return TweenSystem::Current().CreateSequence(); }
    static int Kill(const Tracked& target, bool complete = false)
    {
        return TweenSystem::Current().KillAll(target, complete);
    }
    static bool IsTweening(const Tracked& target) { return TweenSystem::Current().IsTweening(target); }

    static Tween& MoveTo(RectTransform& rect, glm::vec3 world, float seconds);
    static Tween& LocalMoveTo(RectTransform& rect, glm::vec3 local, float seconds);
    static Tween& AnchorPosTo(RectTransform& rect, glm::vec2 position, float seconds);
    static Tween& AnchorPosXTo(RectTransform& rect, float x, float seconds);
    static Tween& AnchorPosYTo(RectTransform& rect, float y, float seconds);

    // Layout units in one world unit, the measure of a world jump's power: an arc of
    // power 10 rises about 160 units of the parent (so it scales with the canvas).
    static constexpr float kLayoutUnitsPerWorldUnit = 16;

    // Jumps: power is the height of each hop, in world units for a jump to a point on
    // screen and in the parent's layout units for the others.
    static Tween& JumpTo(RectTransform& rect, glm::vec3 world, float power, int jumps, float seconds);
    static Tween& LocalJumpTo(RectTransform& rect, glm::vec3 local, float power, int jumps, float seconds);
    static Tween& AnchorJumpTo(RectTransform& rect, glm::vec2 position, float power, int jumps,
                               float seconds);

    static Tween& ScaleTo(RectTransform& rect, glm::vec3 scale, float seconds);
    static Tween& ScaleTo(RectTransform& rect, float scale, float seconds);
    static Tween& ScaleXTo(RectTransform& rect, float x, float seconds);
    static Tween& ScaleYTo(RectTransform& rect, float y, float seconds);
    // Local rotation to Euler angles in degrees.
    static Tween& RotateTo(RectTransform& rect, glm::vec3 degrees, float seconds,
                           RotateMode mode = RotateMode::Shortest);

    static Tween& SizeDeltaTo(RectTransform& rect, glm::vec2 size, float seconds);
    static Tween& AnchorMinTo(RectTransform& rect, glm::vec2 anchor, float seconds);
    static Tween& AnchorMaxTo(RectTransform& rect, glm::vec2 anchor, float seconds);
    static Tween& PivotTo(RectTransform& rect, glm::vec2 pivot, float seconds);

    // Punches swing out and back and end where they began.
    static Tween& PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float seconds, int vibrato = 10,
                                 float elasticity = 1);
    static Tween& PunchScale(RectTransform& rect, glm::vec3 punch, float seconds, int vibrato = 10,
                             float elasticity = 1);
    static Tween& PunchRotation(RectTransform& rect, glm::vec3 degrees, float seconds, int vibrato = 10,
                                float elasticity = 1);

    // Shakes draw from the effects stream and end where they began.
    static Tween& ShakeAnchorPos(RectTransform& rect, float seconds, glm::vec2 strength,
                                 ShakeSettings settings = {});
    static Tween& ShakeScale(RectTransform& rect, float seconds, glm::vec3 strength,
                             ShakeSettings settings = {});
    static Tween& ShakeRotation(RectTransform& rect, float seconds, glm::vec3 degrees,
                                ShakeSettings settings = {});
};

} // namespace engine
