#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
class Tween;
} // namespace engine

namespace morsel {

// A fill that shows a value, with a text written twice: once under the fill and once inside it.
//
// Children: "Fill" (a filled image), "Text" and "Fill/Text" (labels).
class Gauge : public engine::Component
{
public:
    Gauge() = default;
    Gauge(const Gauge& other) : Component(other) {}

    void OnCreate() override;

    // A fraction 0..1, written as a percentage.
    virtual void SetValue(float value, bool animate);
    // fill = value / max, written "n%" or "n/max". Animated, the fill moves over 0.2 s and the
    // text follows it; the running tween is returned, else none.
    virtual engine::Tween* SetValue(float value, float max, bool isPercentage, bool animate);

protected:
    // Fill 1 and the localized "Gauge.Max" on both texts.
    void ShowMax();
    void SetText(const std::string& text);

private:
    engine::Image* m_fillImage = nullptr;
    engine::Label* m_textBottom = nullptr;
    engine::Label* m_textTop = nullptr;
    float m_shownFill = 0; // the tween's own copy of the fill
};

} // namespace morsel
