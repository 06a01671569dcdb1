/*
 * Returns the input view itself when it is valid, else a view of repaired, which must then outlive
 * it.
 */
#include "engine/text/ValidUtf8.h"

#include <iterator>
#include <utf8.h>

namespace engine {

std::string_view ValidUtf8(std::string_view text, std::string& repaired)
{
    if (utf8::find_invalid(text.begin(), text.end()) == text.end())
        return text;
    repaired.clear();
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
    return repaired;
}

} // namespace engine
