#pragma once

#include "engine/tween/PropertyTween.h"

#include <vector>

namespace engine {

// Moves to an end point in hops: the path is a straight line, eased, with `jumps`
// arcs of height `power` (along +y) laid over it.
template <typename T> class JumpTween final : public PropertyTween<T>
{
public:
    using typename PropertyTween<T>::Getter;
    using typename PropertyTween<T>::Setter;

    JumpTween(Getter getter, Setter setter, T end, float power, int jumps, float duration);

protected:
    T ValueAt(int loop, double local) const override;

private:
    T m_end;
    float m_power;
    int m_jumps;
};

// Swings about the start value in the direction of `punch`, ever less, and ends on
// it. vibrato: half-swings over the duration; elasticity 0..1: how far the swings go
// back past the start.
template <typename T> class PunchTween final : public PropertyTween<T>
{
public:
    using typename PropertyTween<T>::Getter;
    using typename PropertyTween<T>::Setter;

    PunchTween(Getter getter, Setter setter, T punch, float duration, int vibrato, float elasticity);

protected:
    T ValueAt(int loop, double local) const override;

private:
    T m_punch;
    int m_vibrato;
    float m_elasticity;
};

struct ShakeSettings
{
    int vibrato = 10;      // shakes per second
    float randomness = 90; // degrees by which each shake may turn from the opposite of the last
    bool snapping = false; // whole values only
    bool fadeOut = true;   // shakes grow weaker to the end
};

// Jumps between random offsets about the start value (drawn from the effects
// stream when it starts) and ends on it.
template <typename T> class ShakeTween final : public PropertyTween<T>
{
public:
    using typename PropertyTween<T>::Getter;
    using typename PropertyTween<T>::Setter;

    ShakeTween(Getter getter, Setter setter, T strength, float duration, ShakeSettings settings);

protected:
    void Begin() override;
    T ValueAt(int loop, double local) const override;

private:
    T m_strength;
    ShakeSettings m_settings;
    std::vector<T> m_offsets; // from the start (zero) to the end (zero)
};

extern template class JumpTween<glm::vec2>;
extern template class JumpTween<glm::vec3>;
extern template class PunchTween<glm::vec2>;
extern template class PunchTween<glm::vec3>;
extern template class ShakeTween<glm::vec2>;
extern template class ShakeTween<glm::vec3>;

} // namespace engine
