#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine {
class Label;
}

namespace morsel {

// Flashes the text on its object towards a colour and back, while few turns are left.
class TurnsLeftAnimation : public engine::Component
{
public:
    TurnsLeftAnimation() = default;
    // Copies keep the settings; the text and its flash are their own.
    TurnsLeftAnimation(const TurnsLeftAnimation& other)
        : Component(other), m_flashColor(other.m_flashColor), m_flashDuration(other.m_flashDuration)
    {
    }

    glm::vec4 FlashColor() const { return m_flashColor; }
    void SetFlashColor(glm::vec4 color) { m_flashColor = color; }
    float FlashDuration() const { return m_flashDuration; }
    void SetFlashDuration(float seconds) { m_flashDuration = seconds; }

    // Starts the endless flash, unless it runs already.
    void StartFlash();
    // Ends the flash and gives the text back its colour.
    void StopFlash();

    void OnCreate() override;

private:
    glm::vec4 m_flashColor{1, 0, 0, 1};
    float m_flashDuration = 0.5f;
    engine::Label* m_text = nullptr;
    glm::vec4 m_initialColor{1, 1, 1, 1};
    engine::Weak<engine::Tween> m_tween;
};

} // namespace morsel
