#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A stored preference: integers, floats and texts.
using PreferenceValue = std::variant<int, float, std::string>;

// Changes waiting to reach the disk together: an optional erase of everything,
// then each key's new value (none: the key is deleted).
struct PreferenceBatch
{
    bool clearAll = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> entries;

    bool IsEmpty() const { return !clearAll && entries.empty(); }
    void Clear()
    {
        clearAll = false;
        entries.clear();
    }
};

} // namespace engine
