#pragma once

#include <string_view>

namespace morsel {

// Game-wide tuning. Times are in seconds unless a name says otherwise; chances and rates are
// fractions of 1. The first three are settings of the build.
class Constants
{
public:
    Constants() = delete;

    // Opened as a mail link by the settings screen's troubleshooting button.
    static const std::string_view CONTACT_EMAIL;
    // Handed to the ad-mediation SDK: 86 letters, digits and underscores.
    static const std::string_view AD_SDK_KEY;
    // The rewarded-video ad unit: 16 lowercase hexadecimal digits.
    static const std::string_view AD_REWARDED_VIDEO_UNIT_ID;

    static constexpr std::string_view REWARDED_VIDEO_PLACEMENT_DIAMOND = "RewardedVideo_Diamond";
    static constexpr std::string_view REWARDED_VIDEO_PLACEMENT_ENERGY = "RewardedVideo_Energy";
    static constexpr std::string_view REWARDED_VIDEO_PLACEMENT_TURN = "RewardedVideo_Turn";

    // Level-end experience: the chance it goes to an equipped level ingredient with the least.
    static constexpr float LOWEST_XP_INGREDIENT_CHANCE = 0.5f;
    // A tray ingredient drawn from the current requests' ingredients.
    static constexpr float REQUEST_INGREDIENT_CHANCE = 0.7f;
    // A request ingredient drawn from those on the grid and in the tray.
    static constexpr float GRID_INGREDIENT_CHANCE = 0.3f;

    static constexpr int BOTTOM_SHAPES_COUNT = 3;
    // Visible client slots, drawn from this range (both ends) when a level does not set them.
    static constexpr int MIN_VISIBLE_CLIENTS = 2;
    static constexpr int MAX_VISIBLE_CLIENTS = 3;
    static constexpr int DEFAULT_GRID_SIZE = 4;
    // Inset of an ingredient's picture on every side of its cell, in layout units.
    static constexpr int INGREDIENT_RECT_OFFSET = 15;
    static constexpr int SHAPE_INGREDIENT_COUNT = 1;

    static constexpr int MISSION_COUNT = 5;
    static constexpr int MISSION_REFRESH_COST = 20;
    // Hours between refreshes, which fall on the local hours divisible by it.
    static constexpr int MISSION_REFRESH_TIME = 6;

    // Seconds per refilled energy point, up to the cap.
    static constexpr int ENERGY_REFILL_TIME = 1800;
    static constexpr int ENERGY_MAX = 5;
    static constexpr int ENERGY_COST_LEVEL = 1;
    static constexpr int ENERGY_COST_LEVEL_COMPLETE = 1;

    static constexpr int AD_DIAMOND_REWARD = 10;
    // Shop videos per day.
    static constexpr int AD_MAX = 3;

    static constexpr int SHOP_INGREDIENTS_AMOUNT = 5;
    // Experience per basket ingredient, drawn with both ends included.
    static constexpr int SHOP_BASKET_AMOUNT_MIN = 30;
    static constexpr int SHOP_BASKET_AMOUNT_MAX = 30;
    static constexpr int SHOP_BASKET_PREMIUM_AMOUNT_MIN = 45;
    static constexpr int SHOP_BASKET_PREMIUM_AMOUNT_MAX = 45;
    // Pulls without an uncommon or a rare ingredient after which one is forced.
    static constexpr int SHOP_PITY_UNCOMMON = 30;
    static constexpr int SHOP_PITY_RARE = 50;
    static constexpr int SHOP_COMMON_BASKET_PRICE = 1000;
    static constexpr int SHOP_PREMIUM_BASKET_PRICE = 150;
    static constexpr float CHEST_COMMON_UNCOMMON = 0.15f;
    static constexpr float CHEST_COMMON_RARE = 0.03f;
    static constexpr float CHEST_PREMIUM_UNCOMMON = 0.25f;
    static constexpr float CHEST_PREMIUM_RARE = 0.07f;

    static constexpr int WORLD_INGREDIENT_REWARD_AMOUNT = 20;
    // Experience that comes with an ingredient obtained while it has none.
    static constexpr int INITIAL_INGREDIENT_XP = 10;

    static constexpr int FAIL_VIDEO_BONUS_TURNS = 10;
    static constexpr int FAIL_DIAMOND_BONUS_TURNS = 20;
    static constexpr int FAIL_DIAMOND_COST = 30;
    static constexpr int ENERGY_VIDEO_BONUS = 1;
    static constexpr int ENERGY_DIAMOND_BONUS = 5;
    static constexpr int ENERGY_DIAMOND_COST = 50;

    // A tray ingredient that expires after 3 turns, in a world with that effect.
    static constexpr float WORLD_EFFECT_EXPIRABLE_RATE = 0.25f;

    static constexpr float HARD_MODE_DROP_RATE_MULTIPLIER = 1.5f;
    static constexpr float HARD_MODE_DROP_VALUE_MULTIPLIER = 1.5f;
    static constexpr float HARD_MODE_XP_MULTIPLIER = 2.0f;
    static constexpr float HARD_MODE_HUNGER_MULTIPLIER = 2.0f;
    // Taken off a client's attack countdown, which stays at least 1.
    static constexpr int HARD_MODE_COOLDOWN_REDUCTION = 1;
    static constexpr int HARD_MODE_INGREDIENT_ADDITION = 1;
    static constexpr float HARD_MODE_INGREDIENT_ADDITION_RATE = 0.25f;
    // The hard request shapes join a request's candidates.
    static constexpr float HARD_MODE_SHAPE_APPEARANCE_RATE = 0.25f;
    static constexpr float HARD_MODE_TURNS_MULTIPLIER = 1.0f;

    // Completed levels before the review prompt.
    static constexpr int RATING_VIEW_LEVEL_COUNT = 12;
    static constexpr int REWARD_INGREDIENT_AMOUNT_SUCCESS = 10;
    static constexpr int REWARD_INGREDIENT_AMOUNT_FAIL = 3;
    // Diamonds added when a basket pull hits an ingredient already at its highest level.
    static constexpr int MAX_INGREDIENT_CURRENCY_AMOUNT = 30;
    // The highest ingredient level that still strengthens its effect.
    static constexpr int MAX_INGREDIENT_EFFECT_LEVEL_CAP = 10;
};

} // namespace morsel
