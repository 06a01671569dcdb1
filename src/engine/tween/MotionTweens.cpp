/*
 * Computes motions that are more than a blend of two values: hops, fading swings and random
 * shakes. Each class works out a value from loop and local time in ValueAt, and PropertyTween
 * passes it to the setter. Jump and punch follow from a formula alone, while a shake draws its
 * offsets in Begin and ValueAt then only blends between them.
 */
#include "engine/tween/MotionTweens.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The unnamed first argument only selects the overload, so that ShakeTween can ask for a direction
// in its own type T.
glm::vec2 Direction(glm::vec2, float angle)
{
    return {std::cos(angle), std::sin(angle)};
}
// In three dimensions z swings with x, which is what a shake about z (rotation) wants.
glm::vec3 Direction(glm::vec3, float angle)
{
    return {std::cos(angle), std::sin(angle), std::cos(angle)};
}

} // namespace

template <typename T>
JumpTween<T>::JumpTween(Getter getter, Setter setter, T end, float power, int jumps, float duration)
    : PropertyTween<T>(std::move(getter), std::move(setter), duration), m_end(end), m_power(power),
      m_jumps(std::max(jumps, 1))
{
}

template <typename T> T JumpTween<T>::ValueAt(int loop, double local) const
{
    const float raw = this->RawProgress(loop, local);
    T value = this->Start() + (m_end - this->Start()) * this->Progress(loop, local);
    // Hops are timed by raw progress, so the ease changes the travel along the line but not the
    // rhythm. With 2 jumps, raw = 0.25 is halfway through the first hop, where 4 * 0.5 * 0.5 = 1
    // gives the full power.
    const float hops = raw * static_cast<float>(m_jumps);
    const float hop = raw >= 1 ? 0 : hops - std::floor(hops);
    value.y += m_power * 4 * hop * (1 - hop);
    return value;
}

template <typename T>
PunchTween<T>::PunchTween(Getter getter, Setter setter, T punch, float duration, int vibrato,
                          float elasticity)
    : PropertyTween<T>(std::move(getter), std::move(setter), duration), m_punch(punch),
      m_vibrato(std::max(vibrato, 1)), m_elasticity(std::clamp(elasticity, 0.0f, 1.0f))
{
    this->SetDefaultEase(Ease::Linear);
}

template <typename T> T PunchTween<T>::ValueAt(int loop, double local) const
{
    const float t = this->Progress(loop, local);
    // Also catches eases that go past 1, where the fading factor 1 - t would turn negative.
    if (t >= 1)
        return this->Start();
    float swing = std::sin(kPi * static_cast<float>(m_vibrato) * t);
    // Only the swings against the punch are scaled: with elasticity 0 the value never goes back
    // past the start.
    if (swing < 0)
        swing *= m_elasticity;
    return this->Start() + m_punch * (swing * (1 - t));
}

template <typename T>
ShakeTween<T>::ShakeTween(Getter getter, Setter setter, T strength, float duration, ShakeSettings settings)
    : PropertyTween<T>(std::move(getter), std::move(setter), duration), m_strength(strength),
      m_settings(settings)
{
    this->SetDefaultEase(Ease::Linear);
}

template <typename T> void ShakeTween<T>::Begin()
{
    PropertyTween<T>::Begin();
    const float seconds = this->Duration(false);
    // Two steps at least, so that one random offset lies between the zero ends. A vibrato of 10
    // over 0.5 s gives 5 steps and 6 entries, 4 of them random.
    const int shakes =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(m_settings.vibrato) * seconds)));
    RandomSource& random = Random::Effects();
    m_offsets.assign(static_cast<std::size_t>(shakes) + 1, T{});
    float angle = random.Range(0.0f, 2 * kPi);
    const float spread = glm::radians(m_settings.randomness);
    for (int i = 1; i < shakes; ++i) {
        const float weight =
            m_settings.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        m_offsets[static_cast<std::size_t>(i)] = m_strength * Direction(T{}, angle) * weight;
        // Half a turn, give or take the spread: with randomness 0 the shake goes back and forth
        // along one line.
        angle += kPi + random.Range(-spread, spread);
    }
}

template <typename T> T ShakeTween<T>::ValueAt(int loop, double local) const
{
    const float t = this->Progress(loop, local);
    const float place = t * static_cast<float>(m_offsets.size() - 1);
    // At t = 1 place is the last entry, which has no next one. Staying one lower makes within 1
    // and lands on it. Begin must have filled m_offsets, or size() - 2 would wrap around.
    const std::size_t index = std::min(static_cast<std::size_t>(place), m_offsets.size() - 2);
    const float within = place - static_cast<float>(index);
    T value = this->Start() + m_offsets[index] + (m_offsets[index + 1] - m_offsets[index]) * within;
    if (m_settings.snapping)
        value = glm::round(value);
    return value;
}

template class JumpTween<glm::vec2>;
template class JumpTween<glm::vec3>;
template class PunchTween<glm::vec2>;
template class PunchTween<glm::vec3>;
template class ShakeTween<glm::vec2>;
template class ShakeTween<glm::vec3>;

} // namespace engine
