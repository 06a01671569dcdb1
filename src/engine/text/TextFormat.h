#pragma once

#include <fmt/format.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One value put into a text: shown as given, or as a number written plainly
// (2.5 as "2.5", 3 as "3") unless the placeholder asks for a form.
struct TextArgument
{
    std::string text;
    std::optional<double> number;

    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const char* value) : text(value) {}
    // A number keeps the shortest form of its own type: 0.1f reads "0.1", not the
    // digits of the double nearest to it.
    template <typename T>
    requires std::is_arithmetic_v<T> TextArgument(T value)
        : text(fmt::format("{}", +value)), number(static_cast<double>(value))
    {
    }
};

// Replaces the numbered placeholders {0}, {1}... of a pattern. A placeholder may
// give a numeric form after a colon: {0:00} pads to two digits, {0:0.0} keeps one
// decimal. Placeholders without an argument and other braces stay as they are.
std::string FormatText(std::string_view pattern, std::span<const TextArgument> arguments);

} // namespace engine
