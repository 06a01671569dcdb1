/*
 * Cuts text at its commas by shortening a view from the front, copying each item as it is trimmed.
 */
#include "foundation/content/CommaList.h"

#include <algorithm>

namespace morsel {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

} // namespace

std::vector<std::string> CommaList::Split(std::string_view text)
{
    std::vector<std::string> items;
    while (!text.empty()) {
        // Without a comma, find() gives npos, which becomes the text's length, so the last item is
        // taken whole.
        const std::size_t comma = std::min(text.find(','), text.size());
        if (comma > 0)
            items.push_back(Trim(text.substr(0, comma)));
        // Skips the item and its comma: "a,,b" gives "a" and "b". The clamp keeps the last step
        // within the text.
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return items;
}

std::vector<std::string> CommaList::SplitSorted(std::string_view text)
{
    std::vector<std::string> items = Split(text);
    std::stable_sort(items.begin(), items.end());
    return items;
}

std::string CommaList::Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace morsel
