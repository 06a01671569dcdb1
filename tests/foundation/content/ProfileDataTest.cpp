/*
 * Builds profiles from file records and checks that an exact currency name sets the currency,
 * while an empty or differently cased one, such as "coin", gives NONE.
 */
#include "foundation/content/ProfileData.h"

#include "foundation/content/FileRecords.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

TEST(ProfileDataTest, AProfilePriceIsACurrencyOrNone)
{
    EXPECT_EQ(ProfileData(ProfileJSON{"04_owl", "Coin", 500, false}).CurrencyType, CurrencyType::COIN);
    const ProfileData chef(ProfileJSON{"01_chef", "", 0, true});
    EXPECT_EQ(chef.CurrencyType, CurrencyType::NONE);
    EXPECT_EQ(chef.Id, "01_chef");
    EXPECT_TRUE(chef.Unlocked);
    EXPECT_EQ(ProfileData(ProfileJSON{"x", "coin", 3, false}).CurrencyType, CurrencyType::NONE);
}

} // namespace
