/*
 * Checks the texts derived from a currency: the picture id chosen by amount, the icon tag and the
 * reward title.
 */
#include "foundation/content/CurrencyTypeUtils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;

namespace {

TEST(CurrencyTypeUtilsTest, RewardIdsSwitchToTheLargePictureAtTheirThreshold)
{
    struct Case
    {
        CurrencyType type;
        float amount;
        std::string id;
    };
    // The large picture starts exactly at 5 energy, 200 diamonds and 500 coins. 4.9 energy is not
    // rounded up, a negative amount gets the small picture, and cards have no picture id.
    const std::vector<Case> cases{
        {CurrencyType::ENERGY, 4, "energy1"},     {CurrencyType::ENERGY, 4.9f, "energy1"},
        {CurrencyType::ENERGY, 5, "energy2"},     {CurrencyType::DIAMOND, 199, "diamond1"},
        {CurrencyType::DIAMOND, 200, "diamond2"}, {CurrencyType::COIN, 499, "coin1"},
        {CurrencyType::COIN, 500, "coin2"},       {CurrencyType::COIN, -10, "coin1"},
        {CurrencyType::CARD, 1000, ""},           {CurrencyType::NONE, 1, ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(CurrencyTypeUtils::GetRewardId(test.type, test.amount), test.id)
            << static_cast<int>(test.type) << " " << test.amount;
}

TEST(CurrencyTypeUtilsTest, IconTagsCarryTheCurrencyValueAndTitlesAddThePlainAmount)
{
    // The tag holds the enumeration's number, so renumbering CurrencyType would change which icon
    // appears.
    for (int value = 0; value <= 3; ++value)
        EXPECT_EQ(CurrencyTypeUtils::GetEmoji(static_cast<CurrencyType>(value)),
                  "<sprite=" + std::to_string(value) + ">");
    EXPECT_EQ(CurrencyTypeUtils::GetEmoji(CurrencyType::NONE), "");

    EXPECT_EQ(CurrencyTypeUtils::GetRewardTitle(CurrencyType::DIAMOND, 1500), "+<sprite=1>1500");
    EXPECT_EQ(CurrencyTypeUtils::GetRewardTitle(CurrencyType::CARD, 1), "+<sprite=3>1");
    // Without a currency the whole title is empty, not "+5".
    EXPECT_EQ(CurrencyTypeUtils::GetRewardTitle(CurrencyType::NONE, 5), "");
}

} // namespace
