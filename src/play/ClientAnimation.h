#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
class RectTransform;
class Tween;
} // namespace engine

namespace morsel {

// The portrait's moods: appearing, breathing, being hit, being satisfied, attacking, leaving,
// the rage tint while an attack is near, and the boost flash. Every tween acts on the
// portrait; the sequences that return a handle may be waited on.
//
// Children: "Image" (the portrait).
class ClientAnimation final : public engine::Component
{
public:
    ClientAnimation() = default;
    ClientAnimation(const ClientAnimation& other) : Component(other), m_idleDuration(other.m_idleDuration) {}

    // Seconds of one half of the idle breathing.
    float IdleDuration() const { return m_idleDuration; }
    void SetIdleDuration(float seconds) { m_idleDuration = seconds; }

    engine::Weak<engine::Tween> PlayAppear();
    void PlayIdle();
    engine::Weak<engine::Tween> PlayHit();
    engine::Weak<engine::Tween> PlaySatisfaction();
    engine::Weak<engine::Tween> PlayAttack();
    engine::Weak<engine::Tween> PlayDisappear();
    engine::Weak<engine::Tween> PlayBoost();
    void PlayRage();
    void StopRage();
    // Ends the running sequence and gives the portrait its size and place back.
    void Stop();

    bool IsEnraged() const { return m_isEnraged; }

    void OnCreate() override;

private:
    float m_idleDuration = 1;
    engine::Image* m_image = nullptr;
    engine::RectTransform* m_imageRect = nullptr;
    engine::Weak<engine::Tween> m_animation;
    engine::Weak<engine::Tween> m_colorAnimation;
    bool m_isEnraged = false;
    // Where the portrait stands, for a shake that was cut short.
    glm::vec2 m_restPosition{0, 0};
};

} // namespace morsel
