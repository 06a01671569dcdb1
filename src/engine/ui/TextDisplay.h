#pragma once

#include <string_view>

namespace engine {

// What a text field needs of the component that shows its text: set the text as it
// is (no markup), and map between caret places and positions. Caret place i lies
// before character i; positions are measured from the left edge of the display's
// rectangle, in its local units.
class TextDisplay
{
public:
    virtual ~TextDisplay() = default;
    virtual void ShowPlainText(std::string_view utf8) = 0;
    virtual float CaretOffset(int index) const = 0;
    virtual int CaretIndexAt(float offset) const = 0;
};

} // namespace engine
