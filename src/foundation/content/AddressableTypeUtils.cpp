/*
 * Finds a picture kind's folder by searching one table.
 */
#include "foundation/content/AddressableTypeUtils.h"

#include "foundation/content/EnumText.h"

namespace morsel {
namespace {

using enum AddressableType;

// A new kind needs a row here and a larger count. Each folder keeps its trailing slash because the
// id follows it directly.
constexpr std::array<EnumText<AddressableType>, 11> kFolders{{
    {"Clients/", CLIENT},
    {"Worlds/", WORLD},
    {"WorldsMin/", WORLD_MIN},
    {"WorldsLandscapes/", LANDSCAPE},
    {"Ingredients/", INGREDIENT},
    {"Obstacles/", OBSTACLE},
    {"Rewards/", REWARD},
    {"Profiles/", PROFILE},
    {"GridShapes/", GRID_SHAPE},
    {"RequestShapes/", REQUEST_SHAPE},
    {"WorldsFront/", WORLD_FRONT},
}};

} // namespace

std::string_view AddressableTypeUtils::GetAddress(AddressableType type)
{
    return TextOf(kFolders, type);
}

} // namespace morsel
