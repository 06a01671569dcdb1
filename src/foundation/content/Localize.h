#pragma once

#include <string>
#include <variant>
#include <vector>

namespace morsel {

// A numbered argument of a localized text: shown as it is, or a number in the text's format.
using TextArgument = std::variant<std::string, float>;

// A fixed text of the game: its key in the text sheets and the values of {0}, {1}...
struct LocalizedText
{
    std::string key;
    std::vector<TextArgument> arguments;

    friend bool operator==(const LocalizedText&, const LocalizedText&) = default;
};

// The text in the player's language, with its arguments in place; a missing key shows itself.
std::string Localize(const LocalizedText& text);

} // namespace morsel
