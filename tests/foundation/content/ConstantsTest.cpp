/*
 * Checks the form of constants set at build time; the key and the ad unit may be empty, so a build
 * without them still passes.
 */
#include "foundation/content/Constants.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string_view>

using namespace morsel;

namespace {

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
bool AllOf(std::string_view text, bool (*allowed)(char))
{
    return std::all_of(text.begin(), text.end(), allowed);
}

// The three settings come from the build; a malformed one would only fail on a device.
TEST(ConstantsTest, TheBuildSettingsHaveTheirFormOrAreLeftUnset)
{
    EXPECT_NE(Constants::CONTACT_EMAIL.find('@'), std::string_view::npos) << Constants::CONTACT_EMAIL;

    const std::string_view key = Constants::AD_SDK_KEY;
    // isalnum is undefined for negative values, hence the cast to unsigned char.
    EXPECT_TRUE(key.empty() ||
                (key.size() == 86 &&
                 AllOf(key, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })))
        << key;

    const std::string_view unit = Constants::AD_REWARDED_VIDEO_UNIT_ID;
    EXPECT_TRUE(unit.empty() ||
                (unit.size() == 16 &&
                 AllOf(unit, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })))
        << unit;
}

} // namespace
