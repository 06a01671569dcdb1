#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morsel {

// Reads the content files packed with the game into their file records (ClientsJSON and
// the others of FileRecords.h).
class ContentFile
{
public:
    ContentFile() = delete;

    // The records of the file, in file order. None, after one error line naming the file and
    // the reason, when the file is missing, is not JSON, lacks its array or a required member,
    // or has a member of the wrong type: the content is then unusable.
    template <typename File> static std::optional<File> Read();
    // The same from a text, the reason left in problem instead of the log.
    template <typename File> static std::optional<File> Parse(std::string_view text, std::string& problem);
};

} // namespace morsel
