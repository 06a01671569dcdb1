#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
}

namespace morsel {

// The level selection's normal or hard switch: a coloured back with its shade and one of two
// words.
//
// Children: "Text", "HardText", "Background" (an image) and "Background/Shadow" (an image).
class DifficultyButton : public engine::Component
{
public:
    DifficultyButton() = default;
    DifficultyButton(const DifficultyButton& other)
        : Component(other), m_normalColor(other.m_normalColor),
          m_normalShadowColor(other.m_normalShadowColor), m_hardColor(other.m_hardColor),
          m_hardShadowColor(other.m_hardShadowColor)
    {
    }

    // Authored on the scene.
    void SetColors(glm::vec4 normal, glm::vec4 normalShadow, glm::vec4 hard, glm::vec4 hardShadow)
    {
        m_normalColor = normal;
        m_normalShadowColor = normalShadow;
        m_hardColor = hard;
        m_hardShadowColor = hardShadow;
    }

    void OnCreate() override;
    void Setup(bool hard);

private:
    glm::vec4 m_normalColor{1};
    glm::vec4 m_normalShadowColor{1};
    glm::vec4 m_hardColor{1};
    glm::vec4 m_hardShadowColor{1};
    engine::Object* m_normalText = nullptr;
    engine::Object* m_hardText = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    engine::Image* m_backgroundShadowImage = nullptr;
};

} // namespace morsel
