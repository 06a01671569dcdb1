/*
 * Blends a property from the value read at the start to an end value, for numbers, vectors and
 * rotations. Begin settles a relative end once the start is known, and ValueAt then mixes the two
 * by eased progress. Mix and Add hide the differences between the types.
 */
#include "engine/tween/PropertyTween.h"

#include <cmath>

namespace engine {
namespace {

template <typename T> T Mix(T start, T end, float t)
{
    return start + (end - start) * t;
}
template <> int Mix(int start, int end, float t)
{
    // Rounds to the nearest: from 0 to 3, halfway gives 2. Truncating would hold back the end
    // value until the very last step.
    return static_cast<int>(std::lround(static_cast<float>(start) + static_cast<float>(end - start) * t));
}
template <> glm::quat Mix(glm::quat start, glm::quat end, float t)
{
    return glm::slerp(start, end, t);
}

template <typename T> T Add(T a, T b)
{
    return a + b;
}
template <> glm::quat Add(glm::quat a, glm::quat b)
{
    return glm::normalize(a * b);
}

} // namespace

template <typename T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T end, float duration)
    : PropertyTween<T>(std::move(getter), std::move(setter), duration), m_end(end)
{
}

// Swaps the ends and writes the new start at once, for Begin to read back later. At 10 with a
// relative 3 it jumps to 13 and runs to 10. The relative flag must go, as m_end is now absolute.
template <typename T> Tween& ValueTween<T>::From()
{
    const T present = this->Read();
    const T from = this->IsRelative() ? Add(present, m_end) : m_end;
    this->ClearRelative();
    m_end = present;
    this->Write(from);
    return *this;
}

template <typename T> void ValueTween<T>::Begin()
{
    PropertyTween<T>::Begin();
    // Changes m_end in place, which works because Tween::Seek calls Begin only once, even when the
    // tween is replayed.
    if (this->IsRelative())
        m_end = Add(this->Start(), m_end);
}

template <typename T> T ValueTween<T>::ValueAt(int loop, double local) const
{
    const float t = this->Progress(loop, local);
    if constexpr (!std::is_same_v<T, glm::quat>) {
        if (this->Loops() == LoopType::Incremental) {
            // Each loop starts where the last one ended.
            const T step = m_end - this->Start();
            // From 0 to 5, loop 2 runs from 10 to 15. The cast turns the loop number into a T, so
            // that the product also works for vectors.
            const T start = this->Start() + step * static_cast<std::remove_cvref_t<decltype(step)>>(loop);
            return Mix(start, start + step, t);
        }
    }
    return Mix(this->Start(), m_end, t);
}

template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;
template class ValueTween<glm::quat>;

} // namespace engine
