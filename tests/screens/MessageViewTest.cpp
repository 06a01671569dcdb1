#include "screens/MessageView.h"

#include "engine/ui/Label.h"
#include "screens/MessageContent.h"
#include "support/BootedGame.h"

#include <gtest/gtest.h>
#include <string>

using namespace morsel;

namespace {

struct MessageViewTest : ::testing::Test
{
    testing_support::BootedGame game;
    engine::Object& root = game.Views().GetView("message")->GetObject();

    void Open(std::any parameter)
    {
        game.Views().OpenViewAdditive("message", std::move(parameter));
        game.Run(0.5f);
    }
    std::string Text() const { return root.Get<engine::Label>("Popup/Text").Text(); }
    bool ShowsConfirm() const
    {
        return root.Get("Popup/BottomButtons/ConfirmButtonContainer").ActiveInHierarchy();
    }
};

TEST_F(MessageViewTest, ConfirmingRunsTheActionOnceAndCloses)
{
    int confirmed = 0;
    Open(MessageContent("Throw it all away?", [&] { ++confirmed; }));
    EXPECT_EQ(Text(), "Throw it all away?");
    EXPECT_TRUE(ShowsConfirm());

    game.Click(root, "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton");
    game.Run(0.5f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(game.IsOpened("message"));
}

TEST_F(MessageViewTest, ANoticeHasNoConfirmAndAPlainTextDropsTheLastAction)
{
    Open(MessageContent("Not enough diamonds!"));
    EXPECT_FALSE(ShowsConfirm()) << "no action, no confirm button";
    game.Click(root, "Background");
    game.Run(0.5f);
    EXPECT_FALSE(game.IsOpened("message"));

    int confirmed = 0;
    Open(MessageContent("First", [&] { ++confirmed; }));
    game.Click(root, "Popup/Close");
    game.Run(0.5f);
    Open(std::string("Second"));
    EXPECT_EQ(Text(), "Second");
    EXPECT_FALSE(ShowsConfirm());
    EXPECT_EQ(confirmed, 0) << "closing without confirming does nothing else";
}

TEST_F(MessageViewTest, ClosingByTheBackgroundPlaysTheSelectionHaptic)
{
    Open(std::string("Hello"));
    const auto before = game.services.HapticsRecord().Played().size();
    game.Click(root, "Background");
    game.Run(0.5f);
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), before + 1);
}

} // namespace
