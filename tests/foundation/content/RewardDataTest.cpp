/*
 * Checks the two ways a reward is made. From a file record, the reward string decides the kind,
 * currency and upgrade, and the id selects the localized texts; from explicit values, everything
 * is kept as passed.
 */
#include "foundation/content/RewardData.h"

#include "engine/core/Scene.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

TEST(RewardDataTest, TheRewardStringGivesKindCurrencyAndUpgrade)
{
    engine::Scene scene;
    const struct
    {
        const char* rewardType;
        RewardType type;
        CurrencyType currency;
        UpgradeType upgrade;
    } cases[] = {
        {"CurrencyDiamond", RewardType::CURRENCY, CurrencyType::DIAMOND, UpgradeType::NONE},
        {"CurrencyEnergy", RewardType::CURRENCY, CurrencyType::ENERGY, UpgradeType::NONE},
        {"UpgradeCrystalBall", RewardType::UPGRADE, CurrencyType::NONE, UpgradeType::CRYSTAL_BALL},
        {"Gems", RewardType::CURRENCY, CurrencyType::COIN, UpgradeType::NONE},
    };
    // The unknown "Gems" becomes a coin reward and still keeps its amount of 5.
    for (const auto& c : cases) {
        const RewardData reward(RewardJSON{"r", c.rewardType, 5});
        EXPECT_EQ(reward.Type, c.type) << c.rewardType;
        EXPECT_EQ(reward.Currency, c.currency) << c.rewardType;
        EXPECT_EQ(reward.Upgrade, c.upgrade) << c.rewardType;
        EXPECT_EQ(reward.Amount, 5);
    }
}

TEST(RewardDataTest, AnUpgradeHasADescriptionAndATitleWithoutIcon)
{
    engine::Scene scene;
    const RewardData grid(RewardJSON{"grid1", "UpgradeGrid1", 1});
    EXPECT_EQ(grid.Id, "grid1");
    EXPECT_EQ(grid.Description, Localize({"Reward.Description.grid1", {}}));
    // The title takes an icon and then the amount. An upgrade passes an empty icon instead of
    // leaving it out, so the amount stays the second argument for both kinds of reward.
    EXPECT_EQ(grid.Title, Localize({"Reward.Title.grid1", {std::string(""), std::string("1")}}));

    const RewardData coins(RewardJSON{"coin_pouch", "CurrencyCoin", 500});
    // A currency reward has no description at all, which is not the same as an empty one.
    EXPECT_EQ(coins.Description, std::nullopt);
    EXPECT_EQ(coins.Title,
              Localize({"Reward.Title.coin_pouch", {std::string("<sprite=0>"), std::string("500")}}));
}

TEST(RewardDataTest, ARewardMadeInCodeHoldsItsValuesAsGiven)
{
    // No scene is needed here, because this constructor receives its texts ready-made.
    const RewardData reward("bread", RewardType::INGREDIENT, CurrencyType::NONE, UpgradeType::NONE, "Bread",
                            "tasty", 20);
    EXPECT_EQ(reward.Id, "bread");
    EXPECT_EQ(reward.Type, RewardType::INGREDIENT);
    EXPECT_EQ(reward.Currency, CurrencyType::NONE);
    EXPECT_EQ(reward.Title, "Bread");
    EXPECT_EQ(reward.Description, std::optional<std::string>("tasty"));
    EXPECT_EQ(reward.Amount, 20);
}

} // namespace
