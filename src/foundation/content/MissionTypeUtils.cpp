/*
 * Maps the mission names used in content to MissionType through one table searched by ParseEnum.
 * NONE has no row because it is the fallback for unknown text.
 */
#include "foundation/content/MissionTypeUtils.h"

#include "foundation/content/EnumText.h"

namespace morsel {
namespace {

using enum MissionType;

// The size is part of the type, so a new row needs the count raised too, or the table does not
// compile.
constexpr std::array<EnumText<MissionType>, 13> kNames{{
    {"SatisfyClients", SATISFY_CLIENTS},
    {"SatisfyClientsUnharmed", SATISFY_CLIENTS_UNHARMED},
    {"SatisfyBosses", SATISFY_BOSSES},
    {"UseIngredients", USE_INGREDIENTS},
    {"UseCereals", USE_CEREALS},
    {"UsePlants", USE_PLANTS},
    {"UseMeats", USE_MEATS},
    {"UseDairies", USE_DAIRIES},
    {"UseConfections", USE_CONFECTIONS},
    {"CompleteLevels", COMPLETE_LEVELS},
    {"CompleteLevelsWithoutBin", COMPLETE_LEVELS_WITHOUT_BIN},
    {"CompleteLevelsUnharmed", COMPLETE_LEVELS_UNHARMED},
    {"ObtainIngredients", OBTAIN_INGREDIENTS},
}};

} // namespace

MissionType MissionTypeUtils::GetType(std::string_view text)
{
    return ParseEnum(kNames, text, NONE);
}

} // namespace morsel
