#include "foundation/content/Localize.h"

namespace morsel {

// The text sheets are not read yet: the key stands for its text until they are.
std::string Localize(const LocalizedText& text)
{
    return text.key;
}

} // namespace morsel
