/*
 * Finds characters by walking the UTF-8 bytes from the start, so the cost of an index grows with
 * its distance. The unchecked walk does not validate, so the text passed in must already be valid
 * UTF-8, as CleanLine's result is.
 */
#include "engine/ui/TextEditing.h"

#include <algorithm>
#include <utf8.h>

namespace engine::text_editing {

int Length(std::string_view text)
{
    return static_cast<int>(utf8::unchecked::distance(text.begin(), text.end()));
}

std::size_t ByteOffset(std::string_view text, int index)
{
    auto position = text.begin();
    // In "héllo", index 2 gives byte 3, because é takes two bytes. A negative index gives 0.
    for (int i = 0; i < index && position != text.end(); ++i)
        utf8::unchecked::next(position);
    return static_cast<std::size_t>(position - text.begin());
}

std::string Replace(std::string_view text, int from, int to, std::string_view insert)
{
    const std::size_t start = ByteOffset(text, from);
    // When `to` lies before `from`, nothing is removed and the text is inserted at `from`.
    const std::size_t end = std::max(start, ByteOffset(text, to));
    std::string result;
    result.reserve(text.size() - (end - start) + insert.size());
    result.append(text.substr(0, start));
    result.append(insert);
    result.append(text.substr(end));
    return result;
}

std::string_view Prefix(std::string_view text, int count)
{
    return text.substr(0, ByteOffset(text, count));
}

std::string CleanLine(std::string_view typed)
{
    std::string valid;
    // Invalid bytes become U+FFFD first, which makes the unchecked walk below possible; the loop
    // then drops that character, even where it was typed as such.
    utf8::replace_invalid(typed.begin(), typed.end(), std::back_inserter(valid), 0xFFFD);
    std::string result;
    result.reserve(valid.size());
    for (auto position = valid.begin(); position != valid.end();) {
        const auto start = position;
        const char32_t character = utf8::unchecked::next(position);
        const bool control = character < 0x20 || character == 0x7F || character == 0xFFFD;
        if (!control)
            result.append(start, position);
    }
    return result;
}

} // namespace engine::text_editing
