/*
 * Builds mission templates from file records and checks what each field becomes, then checks that
 * a mission drawn from a template carries the template's values over and takes only its amount
 * from the caller. A template's own amount stays 0, so a nonzero amount tells the two apart.
 */
#include "foundation/content/MissionData.h"

#include "engine/core/Scene.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

TEST(MissionDataTest, ATemplateReadsItsRewardCurrencyFromTheThreeCurrencyStrings)
{
    // Declared before any mission, so the scene exists while missions are built and outlives them.
    engine::Scene scene;
    const struct
    {
        const char* rewardType;
        CurrencyType currency;
    } cases[] = {
        {"CurrencyCoin", CurrencyType::COIN},
        {"CurrencyDiamond", CurrencyType::DIAMOND},
        {"CurrencyEnergy", CurrencyType::ENERGY},
        {"UpgradeGrid1", CurrencyType::COIN},
        {"", CurrencyType::COIN},
    };
    // The last two rows hold no currency string; they expect COIN because the fallback is a coin,
    // not NONE.
    for (const auto& c : cases) {
        const MissionData mission(MissionJSON{"feed_bosses", "SatisfyBosses", 1, 3, c.rewardType, 10});
        EXPECT_EQ(mission.CurrencyType, c.currency) << c.rewardType;
        EXPECT_EQ(mission.Id, "feed_bosses");
        EXPECT_EQ(mission.Type, MissionType::SATISFY_BOSSES);
        EXPECT_EQ(mission.Description, Localize({"Mission.Description.feed_bosses", {}}));
        EXPECT_EQ(mission.AmountRange.min, 1);
        EXPECT_EQ(mission.AmountRange.max, 3);
        EXPECT_EQ(mission.RewardAmount, 10);
        EXPECT_EQ(mission.Amount, 0) << "a template has no amount";
    }
}

TEST(MissionDataTest, ADrawnMissionIsTheTemplateWithItsOwnAmount)
{
    engine::Scene scene;
    const MissionData source(MissionJSON{"use_meats", "UseMeats", 5, 11, "CurrencyDiamond", 15});
    const MissionData drawn(source, 7);
    EXPECT_EQ(drawn.Amount, 7);
    // Drawing must leave the template as it was, so that it can be drawn from again.
    EXPECT_EQ(source.Amount, 0);
    EXPECT_EQ(drawn.Id, source.Id);
    EXPECT_EQ(drawn.Type, MissionType::USE_MEATS);
    EXPECT_EQ(drawn.Description, source.Description);
    EXPECT_EQ(drawn.CurrencyType, CurrencyType::DIAMOND);
    EXPECT_EQ(drawn.RewardAmount, 15);
    EXPECT_EQ(drawn.AmountRange.min, 5);
    EXPECT_EQ(drawn.AmountRange.max, 11);
}

} // namespace
