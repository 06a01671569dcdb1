#pragma once

#include <cstdint>
#include <string_view>

namespace morsel {

// The kinds of picture loaded one by one by address.
enum class AddressableType : std::int32_t
{
    CLIENT = 0,
    WORLD = 1,
    WORLD_MIN = 2,
    LANDSCAPE = 3,
    INGREDIENT = 4,
    OBSTACLE = 5,
    REWARD = 6,
    PROFILE = 7,
    GRID_SHAPE = 8,
    REQUEST_SHAPE = 9,
    WORLD_FRONT = 10,
};

class AddressableTypeUtils
{
public:
    AddressableTypeUtils() = delete;

    // The folder of that kind of picture ("Clients/"): a picture's address is the folder, its
    // id and ".png". Empty for an unknown kind.
    static std::string_view GetAddress(AddressableType type);
};

} // namespace morsel
