#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text itself when it is valid UTF-8; otherwise a copy kept in `repaired`, each broken
// sequence replaced, so that the characters can be read without further checks.
std::string_view ValidUtf8(std::string_view text, std::string& repaired);

} // namespace engine
