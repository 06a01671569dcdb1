#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace morsel {

// Bumps the child "CartImage" up and down without end while enabled.
class CartAnimation : public engine::Component
{
public:
    CartAnimation() = default;
    // Copies keep the settings; the cart and its tween are their own.
    CartAnimation(const CartAnimation& other)
        : Component(other), m_cartBumpOffset(other.m_cartBumpOffset),
          m_cartBumpDuration(other.m_cartBumpDuration)
    {
    }

    float CartBumpOffset() const { return m_cartBumpOffset; }
    void SetCartBumpOffset(float offset) { m_cartBumpOffset = offset; }
    float CartBumpDuration() const { return m_cartBumpDuration; }
    void SetCartBumpDuration(float seconds) { m_cartBumpDuration = seconds; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_cartBumpOffset = 10;
    float m_cartBumpDuration = 0.2f;
    glm::vec2 m_initialCartPos{0, 0};
    engine::RectTransform* m_cartRectTransform = nullptr;
    engine::Weak<engine::Tween> m_cartTween;
};

} // namespace morsel
