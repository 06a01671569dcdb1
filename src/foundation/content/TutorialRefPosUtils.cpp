/*
 * Gives the path text for a tutorial position, searching the table from value to text, the reverse
 * of the name lookups used for content strings. Paths fall under "Masks/" or "Messages/".
 */
#include "foundation/content/TutorialRefPosUtils.h"

#include "foundation/content/EnumText.h"

namespace morsel {
namespace {

using enum TutorialRefPos;

// NONE has no row, since it stands for no position. A new position needs its own row and a larger
// count.
constexpr std::array<EnumText<TutorialRefPos>, 18> kPaths{{
    {"Masks/BottomContainer", BOTTOM_CONTAINER},
    {"Masks/Grid", GRID},
    {"Masks/Goals", GOALS},
    {"Masks/Clients", CLIENTS},
    {"Masks/Bin", BIN},
    {"Masks/ClientRight", CLIENT_RIGHT},
    {"Masks/ClientRightDrop", CLIENT_RIGHT_DROP},
    {"Masks/ClientLeft", CLIENT_LEFT},
    {"Masks/ClientLeftDrop", CLIENT_LEFT_DROP},
    {"Masks/HomeMenu", HOME_MENU},
    {"Masks/HomeShop", HOME_SHOP},
    {"Masks/HomeStart", HOME_START},
    {"Masks/HomeProfile", HOME_PROFILE},
    {"Masks/HomeCollection", HOME_COLLECTION},
    {"Masks/RewardTop", REWARD_TOP},
    {"Messages/Top", TOP},
    {"Messages/Middle", MIDDLE},
    {"Messages/Bottom", BOTTOM},
}};

} // namespace

std::string_view TutorialRefPosUtils::GetPath(TutorialRefPos position)
{
    return TextOf(kPaths, position);
}

} // namespace morsel
