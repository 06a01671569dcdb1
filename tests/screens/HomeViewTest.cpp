#include "screens/HomeView.h"

#include "engine/ui/Label.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

TEST(HomeViewTest, PicturesInBothLanguages)
{
    for (const char* language : {"en", "fr"}) {
        ScreenScene game({.language = language});
        ASSERT_TRUE(game.Show("home"));
        EXPECT_TRUE(game.Picture(fmt::format("home-{}", language)));
    }
}

} // namespace
