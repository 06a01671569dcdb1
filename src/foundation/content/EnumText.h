#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace morsel {

// A member of an enumeration with a string that belongs to it: its name in the content
// files, or the key, tag or path built for it.
template <typename E> struct EnumText
{
    std::string_view text;
    E value;
};

// The member whose string is the whole text, compared exactly and case-sensitively, or the fallback.
template <typename E, std::size_t N>
constexpr E ParseEnum(const std::array<EnumText<E>, N>& table, std::string_view text, E fallback)
{
    for (const auto& entry : table)
        if (entry.text == text)
            return entry.value;
    return fallback;
}

// The string of a member, or empty for a value the table leaves out.
template <typename E, std::size_t N>
constexpr std::string_view TextOf(const std::array<EnumText<E>, N>& table, E value)
{
    for (const auto& entry : table)
        if (entry.value == value)
            return entry.text;
    return {};
}

} // namespace morsel
