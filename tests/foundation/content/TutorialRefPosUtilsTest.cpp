/*
 * Checks that each listed tutorial position maps to its own path in the folder its number calls
 * for, and that other values map to an empty path.
 */
#include "foundation/content/TutorialRefPosUtils.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace morsel;

namespace {

// Masks cover parts of a screen and come below 100; message spots come from 100.
TEST(TutorialRefPosUtilsTest, EachPlaceHasAPathOfItsOwnInItsFolder)
{
    std::set<std::string_view> paths;
    for (int value : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 100, 101, 102}) {
        const std::string_view path = TutorialRefPosUtils::GetPath(static_cast<TutorialRefPos>(value));
        EXPECT_TRUE(path.starts_with(value < 100 ? "Masks/" : "Messages/")) << value << " " << path;
        // The set compares characters, not addresses, so the insertion fails as soon as two
        // positions give an equal path.
        EXPECT_TRUE(paths.insert(path).second) << path << " is used twice";
    }
    EXPECT_EQ(TutorialRefPosUtils::GetPath(TutorialRefPos::HOME_COLLECTION), "Masks/HomeCollection");
    EXPECT_EQ(TutorialRefPosUtils::GetPath(TutorialRefPos::BOTTOM), "Messages/Bottom");
    EXPECT_EQ(TutorialRefPosUtils::GetPath(TutorialRefPos::NONE), "");
    // 15 falls in the gap between 14 and 20 and is treated like NONE.
    EXPECT_EQ(TutorialRefPosUtils::GetPath(static_cast<TutorialRefPos>(15)), "");
}

} // namespace
