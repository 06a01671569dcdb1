/*
 * Drives the settings popup in a simulated game and checks the traffic both ways between its
 * controls and the store: stored values decide what the switches show, and taps are read back
 * through SaveManager. The tests about erasing first give the player a name, then erase, run a
 * frame and look at what the store holds. Each test builds its own ScreenScene, and home must be
 * on show before OpenSettings can tap its button.
 */
#include "screens/SettingsView.h"

#include "engine/ui/Label.h"
#include "foundation/presentation/UIToggle.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/SaveManager.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

bool OpenSettings(ScreenScene& game)
{
    return game.TapUntilShown("home", "SafeArea/SettingsButton", "settings");
}

// The container name goes into a fixed path: "MusicContainer" leads to Popup/MusicContainer/Toggle
// in the settings view.
UIToggle& Toggle(std::string_view container)
{
    return ScreenScene::At("settings", std::string("Popup/") + std::string(container) + "/Toggle")
        .Require<UIToggle>();
}

TEST(SettingsViewTest, SwitchesShowTheStoredSettingsAndWriteThemBack)
{
    ScreenScene game;
    // Both values are stored before home is shown, so the popup is opened on them. Sound gets
    // none, which makes its switch below a check of the default.
    game.store.SetInt("MusicEnabled", 0);
    game.store.SetInt("PostProcessEnabled", 1);
    ASSERT_TRUE(game.Show("home"));
    ASSERT_TRUE(OpenSettings(game));
    EXPECT_FALSE(Toggle("MusicContainer").IsOn());
    EXPECT_TRUE(Toggle("SoundContainer").IsOn());
    EXPECT_TRUE(Toggle("PostProcessContainer").IsOn());
    EXPECT_FALSE(ScreenScene::At("settings", "Popup/QuitButton").ActiveSelf()) << "no level is being played";
    EXPECT_FALSE(ScreenScene::At("settings", "SafeArea").ActiveSelf())
        << "a release build has no development controls";
    EXPECT_TRUE(game.Picture("settings-en"));
    // Neither the quit nor the privacy button is offered: the contact row stands at the foot.
    const auto popup = ScreenScene::At("settings", "Popup").Rect().WorldCorners();
    const auto contact = ScreenScene::At("settings", "Popup/ContactButton").Rect().WorldCorners();
    // The gap under the button as a share of the popup's height: a popup from 200 to 1200 with the
    // button's foot at 250 gives 50 / 1000 = 0.05, which passes.
    EXPECT_LT((contact[0].y - popup[0].y) / (popup[2].y - popup[0].y), 0.06f);

    // Vibrations off: saved, no sample; on again: saved, and one selection as a sample.
    const auto played = game.services.HapticsRecord().Played().size();
    game.TapOn("settings", "Popup/HapticsContainer/Toggle");
    EXPECT_FALSE(SaveManager::GetHapticsEnabled());
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), played);
    game.TapOn("settings", "Popup/HapticsContainer/Toggle");
    EXPECT_TRUE(SaveManager::GetHapticsEnabled());
    // Compared with the count taken before the first tap, so earlier haptics do not matter. It
    // must hold before back() is called, which needs a non-empty record.
    ASSERT_EQ(game.services.HapticsRecord().Played().size(), played + 1);
    EXPECT_EQ(game.services.HapticsRecord().Played().back(), engine::HapticPreset::Selection);

    // Music was stored as 0, so a single tap has to turn it on.
    game.TapOn("settings", "Popup/MusicContainer/Toggle");
    EXPECT_TRUE(SaveManager::GetMusicEnabled());
    game.TapOn("settings", "Popup/ContactButton");
    ASSERT_FALSE(game.services.LinksRecord().Opened().empty());
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(game.services.LinksRecord().Opened().back().rfind("mailto:", 0), 0u);
}

TEST(SettingsViewTest, EraseAndRestartGivesATrueFirstRun)
{
    ScreenScene game({.developmentBuild = true});
    ASSERT_TRUE(game.Show("home"));
    // Gives the player data something that a late save could write back.
    PlayerData::Part<PlayerInfo>()->SetName("Old chef");
    ASSERT_TRUE(OpenSettings(game));
    ASSERT_TRUE(ScreenScene::At("settings", "SafeArea").ActiveSelf());
    EXPECT_FALSE(ScreenScene::At("settings", "SafeArea/DebugButtons/DebugWinButton").ActiveSelf());
    game.TapOn("settings", "SafeArea/DebugButtons/EraseButton");
    game.host.Frame();
    EXPECT_EQ(game.store.GetString("playerInfo"), "") << "the old state is not saved back";
    EXPECT_EQ(game.store.GetString("playerTutorial"), "");
    // The manager is fetched again after the restart and checked first, because the next line
    // dereferences it.
    ASSERT_NE(UIManager::Instance(), nullptr);
    EXPECT_EQ(UIManager::Instance()->CurrentView()->Id(), "loading") << "the game starts over";
}

// A part that saves in the frame of the tap, after it (a refill, a refresh), writes nothing back.
TEST(SettingsViewTest, ErasingHoldsAgainstASaveLaterInTheSameFrame)
{
    ScreenScene game({.developmentBuild = true});
    ASSERT_TRUE(game.Show("home"));
    PlayerData::Part<PlayerInfo>()->SetName("Old chef");
    ASSERT_TRUE(OpenSettings(game));
    // Called directly instead of tapped, so that the save below comes before the next frame is
    // run.
    ScreenScene::ViewAs<SettingsView>("settings").OnEraseButton();
    PlayerData::Instance()->Save();
    game.host.Frame();
    // Only the old name is searched for; the restarted game may have stored a fresh player under
    // the same key.
    EXPECT_EQ(game.store.GetString("playerInfo").find("Old chef"), std::string::npos);
}

// The contact and account buttons share a row: in both languages their labels read at one size,
// whichever is the longer, and neither shrinks far below the other buttons' text.
TEST(SettingsViewTest, LinkButtonLabelsReadAtOneSizeInBothLanguages)
{
    for (const char* language : {"en", "fr"}) {
        ScreenScene game({.language = language});
        ASSERT_TRUE(game.Show("home"));
        ASSERT_TRUE(OpenSettings(game));
        auto& contact = ScreenScene::At("settings", "Popup/ContactButton/Text").Require<engine::Label>();
        auto& account = ScreenScene::At("settings", "Popup/LinkAccountButton/Text").Require<engine::Label>();
        EXPECT_FLOAT_EQ(contact.ShownFontSize(), account.ShownFontSize()) << language;
        // With a set size of 40, for example, the shown size may go down to 28. The equality above
        // holds the contact label to the same floor.
        EXPECT_GE(account.ShownFontSize(), 0.7f * account.FontSize()) << language;
    }
}

} // namespace
