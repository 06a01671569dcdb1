#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>

namespace engine {

// A tween that reads a value through a getter when it starts and writes it through
// a setter at every step. The base of every kind of motion.
template <typename T> class PropertyTween : public Tween
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

protected:
    PropertyTween(Getter getter, Setter setter, float duration)
        : Tween(duration), m_getter(std::move(getter)), m_setter(std::move(setter))
    {
    }

    void Begin() override { m_start = m_getter(); }
    void Render(int loop, double /*from*/, double to, bool /*fresh*/) override
    {
        m_setter(ValueAt(loop, to));
    }
    virtual T ValueAt(int loop, double local) const = 0;

    T Start() const { return m_start; }
    T Read() const { return m_getter(); }
    void Write(T value) const { m_setter(value); }

private:
    Getter m_getter;
    Setter m_setter;
    T m_start{};
};

// Goes from the start value to an end value: float, int, vec2, vec3, vec4 (colours)
// or a quaternion (along the shorter arc).
template <typename T> class ValueTween final : public PropertyTween<T>
{
public:
    using typename PropertyTween<T>::Getter;
    using typename PropertyTween<T>::Setter;

    ValueTween(Getter getter, Setter setter, T end, float duration);
    Tween& From() override;

protected:
    void Begin() override;
    T ValueAt(int loop, double local) const override;

private:
    T m_end;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;
extern template class ValueTween<glm::quat>;

} // namespace engine
