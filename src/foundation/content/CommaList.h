#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// The lists inside content records: items between commas.
class CommaList
{
public:
    CommaList() = delete;

    // Empty items are dropped and the others trimmed of white space, so an item of white
    // space alone stays, as an empty string that matches nothing.
    static std::vector<std::string> Split(std::string_view text);
    // The same, sorted by character code; equal items keep their order.
    static std::vector<std::string> SplitSorted(std::string_view text);
    static std::string Trim(std::string_view text);
};

} // namespace morsel
