/*
 * Opens the upgrades screen from home with one upgrade owned, checks its three rows, then closes
 * it and expects one haptic.
 */
#include "screens/UpgradesView.h"

#include "engine/ui/Label.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

TEST(UpgradesViewTest, EachUpgradeNamesTheWorldThatGivesItAndIsMarkedOnceOwned)
{
    ScreenScene game;
    // Granted before the screen opens, so the rows are filled with it.
    PlayerData::Part<PlayerInfo>()->Upgrades().push_back(UpgradeType::GRID1);
    ASSERT_TRUE(game.Show("home"));
    ASSERT_TRUE(game.TapUntilShown("home", "SafeArea/UpgradesButton", "upgrades"));
    for (const char* row : {"Grid1", "Grid2", "CrystalBall"}) {
        const std::string path = std::string("Popup/") + row;
        EXPECT_NE(
            ScreenScene::At("upgrades", path + "/World").Require<engine::Label>().Text().find("Reward of "),
            std::string::npos)
            << row;
        // The mark must equal the row's ownership: shown on Grid1, hidden on Grid2 and
        // CrystalBall.
        EXPECT_EQ(ScreenScene::At("upgrades", path + "/Owned").ActiveSelf(), std::string(row) == "Grid1")
            << row;
    }
    EXPECT_TRUE(game.Picture("upgrades-en"));
    // Taken just before the tap, so haptics from opening the screen don't count.
    const auto played = game.services.HapticsRecord().Played().size();
    game.TapOn("upgrades", "Popup/CloseButton");
    game.Run(0.5f);
    EXPECT_FALSE(ScreenScene::View("upgrades")->IsOpened());
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), played + 1);
}

} // namespace
