#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace morsel {

// An on/off switch: its image is coloured by the state and its child "Handle" slides to the
// side of the state. The button on its object flips it.
class UIToggle : public engine::Component
{
public:
    UIToggle() = default;
    UIToggle(const UIToggle& other);

    // The new state, after a flip by the button.
    engine::Event<bool> OnChange;

    void SetColorOn(glm::vec4 color) { m_colorOn = color; }
    void SetColorOff(glm::vec4 color) { m_colorOff = color; }
    bool IsOn() const { return m_isOn; }

    // Shows a state without telling the listeners; with a selection haptic when asked.
    void Set(bool on, bool haptics);
    // Flips the state and tells the listeners.
    void OnToggle();

    void OnCreate() override;

private:
    static constexpr float c_slideSeconds = 0.2f;

    glm::vec4 m_colorOn{0, 1, 0, 1};
    glm::vec4 m_colorOff{1, 0, 0, 1};
    bool m_isOn = false;
    engine::RectTransform* m_rectTransform = nullptr;
    engine::RectTransform* m_handle = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    engine::Subscription m_click;
};

} // namespace morsel
