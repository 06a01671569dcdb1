/*
 * Builds the tweens of a rectangle by pairing a getter and a setter of one of its properties with
 * a kind of motion: straight to a value, jumping, punching or shaking. Each shortcut ends in Make,
 * which hands the new tween to the current scene's system and binds it to the rectangle's object.
 * Nothing moves during the call; the system steps the tween on later frames, through the stored
 * getter and setter. The returned reference is for chaining settings right away.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Object.h"

namespace engine {
namespace {

// T is the type of the animated value and Kind the tween template built on it. The remaining
// arguments go to Kind's constructor after the getter and setter, in the order given, so each
// caller must match that constructor. Binding to the rectangle's object is what lets Tweens::Kill
// and IsTweening find the tween later.
template <typename T, template <typename> class Kind, typename... Args>
Tween& Make(RectTransform& rect, std::function<T()> getter, std::function<void(T)> setter, Args... args)
{
    return TweenSystem::Current().Add(
        rect.GetObject(), std::make_unique<Kind<T>>(std::move(getter), std::move(setter), args...));
}

std::function<glm::vec3()> WorldPosition(RectTransform& rect)
{
    // This and the accessors below hold the rectangle by reference, so they must not run once it
    // is gone. The tween's bond to the object covers this: the system looks at the target before
    // each step.
    return [&rect] { return rect.Position(); };
}
std::function<void(glm::vec3)> SetWorldPosition(RectTransform& rect)
{
    return [&rect](glm::vec3 value) { rect.SetPosition(value); };
}
std::function<glm::vec3()> LocalPosition(RectTransform& rect)
{
    return [&rect] { return rect.LocalPosition(); };
}
std::function<void(glm::vec3)> SetLocalPosition(RectTransform& rect)
{
    return [&rect](glm::vec3 value) { rect.SetLocalPosition(value); };
}
std::function<glm::vec2()> AnchoredPosition(RectTransform& rect)
{
    return [&rect] { return rect.AnchoredPosition(); };
}
std::function<void(glm::vec2)> SetAnchoredPosition(RectTransform& rect)
{
    return [&rect](glm::vec2 value) { rect.SetAnchoredPosition(value); };
}
std::function<glm::vec3()> Scale(RectTransform& rect)
{
    return [&rect] { return rect.LocalScale(); };
}
std::function<void(glm::vec3)> SetScale(RectTransform& rect)
{
    return [&rect](glm::vec3 value) { rect.SetLocalScale(value); };
}
std::function<glm::vec3()> Euler(RectTransform& rect)
{
    return [&rect] { return rect.LocalEulerAngles(); };
}
std::function<void(glm::vec3)> SetEuler(RectTransform& rect)
{
    return [&rect](glm::vec3 value) { rect.SetLocalEulerAngles(value); };
}

// Screen pixels in one world unit at the rectangle: its parent's layout units,
// scaled as the parent is.
float PixelsPerWorldUnit(const RectTransform& rect)
{
    const Object* parent = rect.GetObject().Parent();
    // Without a parent the scale counts as 1, giving 16. Under a parent whose overall vertical
    // scale is 2 the result is 32, so a jump of power 10 gets a height of 320 pixels.
    return Tweens::kLayoutUnitsPerWorldUnit * (parent ? parent->Rect().LossyScale().y : 1.0f);
}

} // namespace

Tween& Tweens::MoveTo(RectTransform& rect, glm::vec3 world, float seconds)
{
    // The end point must be in the space of Position(), not relative to the parent as in
    // LocalMoveTo.
    return Make<glm::vec3, ValueTween>(rect, WorldPosition(rect), SetWorldPosition(rect), world, seconds);
}

Tween& Tweens::LocalMoveTo(RectTransform& rect, glm::vec3 local, float seconds)
{
    return Make<glm::vec3, ValueTween>(rect, LocalPosition(rect), SetLocalPosition(rect), local, seconds);
}

Tween& Tweens::AnchorPosTo(RectTransform& rect, glm::vec2 position, float seconds)
{
    return Make<glm::vec2, ValueTween>(rect, AnchoredPosition(rect), SetAnchoredPosition(rect), position,
                                       seconds);
}

Tween& Tweens::AnchorPosXTo(RectTransform& rect, float x, float seconds)
{
    return Make<float, ValueTween>(rect,
                                   std::function<float()>([&rect] { return rect.AnchoredPosition().x; }),
                                   std::function<void(float)>([&rect](float value) {
                                       // The other coordinate is read afresh at every step instead
                                       // of being remembered from the start. A tween of y can so
                                       // run beside this one, each keeping what the other wrote.
                                       rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
                                   }),
                                   x, seconds);
}

Tween& Tweens::AnchorPosYTo(RectTransform& rect, float y, float seconds)
{
    return Make<float, ValueTween>(rect,
                                   std::function<float()>([&rect] { return rect.AnchoredPosition().y; }),
                                   std::function<void(float)>([&rect](float value) {
                                       // The mirror of the x case: x is passed through as it
                                       // stands at that moment.
                                       rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
                                   }),
                                   y, seconds);
}

Tween& Tweens::JumpTo(RectTransform& rect, glm::vec3 world, float power, int jumps, float seconds)
{
    // Positions here are in pixels while power is in world units, hence the conversion. It is done
    // once, when the tween is made, so a later change of the parent's scale does not alter the
    // height of the hops.
    return Make<glm::vec3, JumpTween>(rect, WorldPosition(rect), SetWorldPosition(rect), world,
                                      power * PixelsPerWorldUnit(rect), jumps, seconds);
}

Tween& Tweens::LocalJumpTo(RectTransform& rect, glm::vec3 local, float power, int jumps, float seconds)
{
    // Power goes in unconverted, because local positions are already in the parent's units.
    return Make<glm::vec3, JumpTween>(rect, LocalPosition(rect), SetLocalPosition(rect), local, power, jumps,
                                      seconds);
}

Tween& Tweens::AnchorJumpTo(RectTransform& rect, glm::vec2 position, float power, int jumps, float seconds)
{
    return Make<glm::vec2, JumpTween>(rect, AnchoredPosition(rect), SetAnchoredPosition(rect), position,
                                      power, jumps, seconds);
}

Tween& Tweens::ScaleTo(RectTransform& rect, glm::vec3 scale, float seconds)
{
    // This writes the whole scale, as PunchScale and ShakeScale do. When two such tweens outside a
    // sequence write in the same frame, the one made later has the last word.
    return Make<glm::vec3, ValueTween>(rect, Scale(rect), SetScale(rect), scale, seconds);
}

Tween& Tweens::ScaleTo(RectTransform& rect, float scale, float seconds)
{
    // Fills all three axes, z included: 1.2 becomes (1.2, 1.2, 1.2).
    return ScaleTo(rect, glm::vec3(scale), seconds);
}

Tween& Tweens::ScaleXTo(RectTransform& rect, float x, float seconds)
{
    return Make<float, ValueTween>(rect, std::function<float()>([&rect] { return rect.LocalScale().x; }),
                                   std::function<void(float)>([&rect](float value) {
                                       // Reads the present scale and replaces x alone, so that
                                       // tweens of x and y can overlap in time.
                                       glm::vec3 scale = rect.LocalScale();
                                       scale.x = value;
                                       rect.SetLocalScale(scale);
                                   }),
                                   x, seconds);
}

Tween& Tweens::ScaleYTo(RectTransform& rect, float y, float seconds)
{
    return Make<float, ValueTween>(rect, std::function<float()>([&rect] { return rect.LocalScale().y; }),
                                   std::function<void(float)>([&rect](float value) {
                                       glm::vec3 scale = rect.LocalScale();
                                       scale.y = value;
                                       rect.SetLocalScale(scale);
                                   }),
                                   y, seconds);
}

Tween& Tweens::RotateTo(RectTransform& rect, glm::vec3 degrees, float seconds, RotateMode mode)
{
    // Full tweens the three angles as plain numbers, so going from 0 to 360 passes through 90, 180
    // and 270.
    if (mode == RotateMode::Full)
        return Make<glm::vec3, ValueTween>(rect, Euler(rect), SetEuler(rect), degrees, seconds);
    // As quaternions, 0 and 360 degrees are the same orientation, so that same request shows no
    // turn in this mode. The angles are converted first because glm builds a quaternion from Euler
    // angles in radians.
    return Make<glm::quat, ValueTween>(
        rect, std::function<glm::quat()>([&rect] { return rect.LocalRotation(); }),
        std::function<void(glm::quat)>([&rect](glm::quat value) { rect.SetLocalRotation(value); }),
        glm::quat(glm::radians(degrees)), seconds);
}

Tween& Tweens::SizeDeltaTo(RectTransform& rect, glm::vec2 size, float seconds)
{
    // The end value is a size delta, which counts from the area between the anchors. With anchors
    // stretched over a parent 200 wide, a delta of 0 fills it and -20 leaves a width of 180.
    return Make<glm::vec2, ValueTween>(
        rect, std::function<glm::vec2()>([&rect] { return rect.SizeDelta(); }),
        std::function<void(glm::vec2)>([&rect](glm::vec2 value) { rect.SetSizeDelta(value); }), size,
        seconds);
}

Tween& Tweens::AnchorMinTo(RectTransform& rect, glm::vec2 anchor, float seconds)
{
    // Only the lower anchor corner is written; moving the whole anchor area takes an AnchorMaxTo
    // alongside.
    return Make<glm::vec2, ValueTween>(
        rect, std::function<glm::vec2()>([&rect] { return rect.AnchorMin(); }),
        std::function<void(glm::vec2)>([&rect](glm::vec2 value) { rect.SetAnchorMin(value); }), anchor,
        seconds);
}

Tween& Tweens::AnchorMaxTo(RectTransform& rect, glm::vec2 anchor, float seconds)
{
    return Make<glm::vec2, ValueTween>(
        rect, std::function<glm::vec2()>([&rect] { return rect.AnchorMax(); }),
        std::function<void(glm::vec2)>([&rect](glm::vec2 value) { rect.SetAnchorMax(value); }), anchor,
        seconds);
}

Tween& Tweens::PivotTo(RectTransform& rect, glm::vec2 pivot, float seconds)
{
    return Make<glm::vec2, ValueTween>(
        rect, std::function<glm::vec2()>([&rect] { return rect.Pivot(); }),
        std::function<void(glm::vec2)>([&rect](glm::vec2 value) { rect.SetPivot(value); }), pivot, seconds);
}

Tween& Tweens::PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float seconds, int vibrato,
                              float elasticity)
{
    // The vector is the swing away from the starting position, not a place to go to.
    return Make<glm::vec2, PunchTween>(rect, AnchoredPosition(rect), SetAnchoredPosition(rect), punch,
                                       seconds, vibrato, elasticity);
}

Tween& Tweens::PunchScale(RectTransform& rect, glm::vec3 punch, float seconds, int vibrato, float elasticity)
{
    return Make<glm::vec3, PunchTween>(rect, Scale(rect), SetScale(rect), punch, seconds, vibrato,
                                       elasticity);
}

Tween& Tweens::PunchRotation(RectTransform& rect, glm::vec3 degrees, float seconds, int vibrato,
                             float elasticity)
{
    // Works on Euler angles in degrees, like the Full mode of RotateTo, and not on the quaternion.
    return Make<glm::vec3, PunchTween>(rect, Euler(rect), SetEuler(rect), degrees, seconds, vibrato,
                                       elasticity);
}

Tween& Tweens::ShakeAnchorPos(RectTransform& rect, float seconds, glm::vec2 strength, ShakeSettings settings)
{
    // ShakeTween takes the strength before the seconds, the reverse of this function's own order.
    // The two shakes below swap them in the same way.
    return Make<glm::vec2, ShakeTween>(rect, AnchoredPosition(rect), SetAnchoredPosition(rect), strength,
                                       seconds, settings);
}

Tween& Tweens::ShakeScale(RectTransform& rect, float seconds, glm::vec3 strength, ShakeSettings settings)
{
    return Make<glm::vec3, ShakeTween>(rect, Scale(rect), SetScale(rect), strength, seconds, settings);
}

Tween& Tweens::ShakeRotation(RectTransform& rect, float seconds, glm::vec3 degrees, ShakeSettings settings)
{
    return Make<glm::vec3, ShakeTween>(rect, Euler(rect), SetEuler(rect), degrees, seconds, settings);
}

} // namespace engine
