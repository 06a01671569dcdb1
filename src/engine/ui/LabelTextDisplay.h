#pragma once

#include "engine/core/Component.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextDisplay.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {

class Label;

// Shows a text field's text in the Label on the same object, exactly as typed (tags
// and braces included), and finds caret places from where the label sets its
// characters. Meant for one line: switch the label's wrapping off.
class LabelTextDisplay : public Component, public TextDisplay
{
public:
    LabelTextDisplay() = default;
    LabelTextDisplay(const LabelTextDisplay& other) : Component(other) {}

    void ShowPlainText(std::string_view utf8) override;
    float CaretOffset(int index) const override;
    int CaretIndexAt(float offset) const override;

private:
    Label* GetLabel() const;
    // The label's characters as it sets them now, laid out again when they changed.
    const std::vector<PlacedGlyph>& Glyphs() const;

    mutable RichText m_parsed;
    mutable TextLayout m_layout;
    mutable std::string m_laidOutText;
    mutable glm::vec2 m_laidOutSize{-1};
    mutable float m_laidOutFontSize = -1;
};

} // namespace engine
