#pragma once

#include <string>
#include <string_view>

// UTF-8 text as a row of characters (Unicode code points), for editing by index.
namespace engine::text_editing {

int Length(std::string_view text);
// The byte at which character `index` starts; the text's size at or past its end.
std::size_t ByteOffset(std::string_view text, int index);
// The text with characters [from, to) replaced by `insert`.
std::string Replace(std::string_view text, int from, int to, std::string_view insert);
// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);
// Typed text fit for one line: invalid bytes and control characters (line breaks,
// tabs) are dropped.
std::string CleanLine(std::string_view typed);

} // namespace engine::text_editing
