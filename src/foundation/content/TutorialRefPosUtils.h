#pragma once

#include <cstdint>
#include <string_view>

namespace morsel {

// The places a tutorial step points at: masks over parts of a screen, and message spots.
enum class TutorialRefPos : std::int32_t
{
    NONE = 0,
    BOTTOM_CONTAINER = 1,
    GRID = 2,
    GOALS = 3,
    CLIENTS = 4,
    BIN = 5,
    CLIENT_RIGHT = 6,
    CLIENT_RIGHT_DROP = 7,
    CLIENT_LEFT = 8,
    CLIENT_LEFT_DROP = 9,
    HOME_MENU = 10,
    HOME_SHOP = 11,
    HOME_START = 12,
    HOME_PROFILE = 13,
    HOME_COLLECTION = 14,
    REWARD_TOP = 20,
    TOP = 100,
    MIDDLE = 101,
    BOTTOM = 102,
};

class TutorialRefPosUtils
{
public:
    TutorialRefPosUtils() = delete;

    // The placeholder's path below the tutorial view's placeholder container; empty for NONE.
    static std::string_view GetPath(TutorialRefPos position);
};

} // namespace morsel
