/*
 * Turns a value and its maximum into a fill and a matching text. The three-argument path ends in
 * one of two ways: written at once, or moved by a tween that rewrites the text from its own copy
 * of the fill at each update. Both labels get the same words through SetText. OnCreate must come
 * first, since it finds the image and labels.
 */
#include "screens/widgets/Gauge.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/Localize.h"

#include <cmath>
#include <fmt/format.h>

namespace morsel {
namespace {

constexpr float kFillSeconds = 0.2f;

// Round half to even, as every rounding of the game.
long Rounded(float value)
{
    return std::lrint(value);
}

// A fraction of 0.125 gives 12.5, which rounds to the even 12 and reads "12%".
std::string Percentage(float fraction)
{
    return fmt::format("{}%", Rounded(fraction * 100));
}

} // namespace

void Gauge::OnCreate()
{
    m_fillImage = &GetObject().Get<engine::Image>("Fill");
    m_textBottom = &GetObject().Get<engine::Label>("Text");
    m_textTop = &GetObject().Get<engine::Label>("Fill/Text");
}

void Gauge::SetValue(float value, bool animate)
{
    SetValue(value, 1, true, animate);
}

engine::Tween* Gauge::SetValue(float value, float max, bool isPercentage, bool animate)
{
    // max must not be zero: it is divided by here.
    const float target = value / max;
    if (!animate) {
        m_fillImage->SetFillAmount(target);
        SetText(isPercentage ? Percentage(value) : fmt::format("{}/{}", Rounded(value), Rounded(max)));
        return nullptr;
    }
    // The earlier tween must go first, or two would write the same fill. The new one starts from
    // the fill now on the image, so a change in mid-move goes on without a jump.
    engine::Tweens::Kill(*m_fillImage);
    m_shownFill = m_fillImage->FillAmount();
    engine::Tween& tween = engine::Tweens::To<float>(
        *m_fillImage, [this] { return m_shownFill; },
        [this](float fill) {
            m_shownFill = fill;
            m_fillImage->SetFillAmount(fill);
        },
        target, kFillSeconds);
    tween.SetLink(*this)
        .OnUpdate([this, max, isPercentage] {
            const float fill = m_shownFill;
            const float count = fill * max; // single precision, as shown while moving
            SetText(isPercentage ? Percentage(fill)
                                 : fmt::format("{}/{}", static_cast<long>(std::floor(count)), Rounded(max)));
        })
        // The floor of the last product may fall one short (13/22 x 22); the end shows the value.
        .OnComplete([this, value, max, isPercentage] {
            SetText(isPercentage ? Percentage(value) : fmt::format("{}/{}", Rounded(value), Rounded(max)));
        });
    return &tween;
}

void Gauge::ShowMax()
{
    // A tween left running would write its own fill and text over the maximum.
    engine::Tweens::Kill(*m_fillImage);
    m_fillImage->SetFillAmount(1);
    SetText(Localize({"Gauge.Max", {}}));
}

void Gauge::SetText(const std::string& text)
{
    m_textBottom->SetText(text);
    m_textTop->SetText(text);
}

} // namespace morsel
