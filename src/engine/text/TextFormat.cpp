/*
 * Fills numbered placeholders in one pass from left to right. FormatText finds each brace pair and
 * checks its index, Show chooses between the argument's ready text and a shaped number, and
 * ApplyForm does the shaping. Inserted text is not scanned again, so braces inside an argument
 * stay as they are.
 */
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {

// A form such as "00", "0.0" or "0.": digits before the point pad, after it round.
std::optional<std::string> ApplyForm(double value, std::string_view form)
{
    const auto point = form.find('.');
    const std::string_view whole = form.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : form.substr(point + 1);
    for (char c : form)
        if (c != '0' && c != '#' && c != '.')
            return std::nullopt;
    const int decimals = static_cast<int>(fraction.size());
    const int minimumDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    // The width counts the point, the decimals and a minus sign, since fmt pads the whole string.
    // For -3.14 and "00.0" it is 2 + 2 + 1 = 5, giving "-03.1".
    const int width = minimumDigits + (decimals > 0 ? decimals + 1 : 0) + (value < 0 ? 1 : 0);
    return fmt::format("{:0{}.{}f}", value, width, decimals);
}

// A form given to a text argument, or one with other characters than 0, # and the point, is
// ignored.
std::string Show(const TextArgument& argument, std::string_view form)
{
    if (argument.number && !form.empty())
        if (auto shaped = ApplyForm(*argument.number, form))
            return *shaped;
    return argument.text;
}

} // namespace

std::string FormatText(std::string_view pattern, std::span<const TextArgument> arguments)
{
    std::string result;
    result.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const auto open = pattern.find('{', i);
        const auto close = open == std::string_view::npos ? open : pattern.find('}', open);
        // Without a closing brace no placeholder can follow, so the rest is copied as it is.
        if (close == std::string_view::npos) {
            result.append(pattern.substr(i));
            break;
        }
        result.append(pattern.substr(i, open - i));
        const std::string_view inside = pattern.substr(open + 1, close - open - 1);
        const std::string_view digits = inside.substr(0, inside.find(':'));
        // "0:00" splits into index "0" and form "00"; "0" alone leaves the form empty.
        const std::string_view form = digits.size() < inside.size() ? inside.substr(digits.size() + 1) : "";
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            index >= arguments.size()) {
            // Not ours: keep the brace and look again just after it.
            result += '{';
            i = open + 1;
            continue;
        }
        result += Show(arguments[index], form);
        i = close + 1;
    }
    return result;
}

} // namespace engine
