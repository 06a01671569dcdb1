#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morsel {

// The text of a file packed with the game, by its path in the assets ("Ids/PoolIds.json");
// none when there is no such file. This is the one place the game's files are read from.
std::optional<std::string> ReadPackedText(std::string_view path);

// Where the packed files are: the "assets" folder of the working directory unless set.
void SetPackedFolder(std::string folder);

} // namespace morsel
