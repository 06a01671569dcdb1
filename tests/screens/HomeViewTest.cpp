#include "screens/HomeView.h"

#include "engine/ui/Label.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "support/BootedGame.h"

#include <gtest/gtest.h>

using testing_support::BootedGame;

namespace {

TEST(HomeViewTest, PicturesInBothLanguages)
{
    for (const char* language : {"en", "fr"}) {
        BootedGame game({.language = language});
        ASSERT_TRUE(game.Boot());
        game.Run(1.5f);
        EXPECT_TRUE(game.Picture(fmt::format("home-{}", language)));
    }
}

} // namespace
