#pragma once

#include <cstdint>
#include <string_view>

namespace morsel {

enum class MissionType : std::int32_t
{
    NONE = 0,
    SATISFY_CLIENTS = 1,
    SATISFY_CLIENTS_UNHARMED = 2,
    SATISFY_BOSSES = 3,
    USE_INGREDIENTS = 4,
    USE_CEREALS = 5,
    USE_PLANTS = 6,
    USE_MEATS = 7,
    USE_DAIRIES = 8,
    USE_CONFECTIONS = 9,
    COMPLETE_LEVELS = 10,
    COMPLETE_LEVELS_WITHOUT_BIN = 11,
    COMPLETE_LEVELS_UNHARMED = 12,
    OBTAIN_INGREDIENTS = 13,
};

class MissionTypeUtils
{
public:
    MissionTypeUtils() = delete;

    // The mission named by its parse string ("UseCereals"); anything else is NONE.
    static MissionType GetType(std::string_view text);
};

} // namespace morsel
