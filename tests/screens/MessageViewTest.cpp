/*
 * Opens the shared message popup with different parameters and checks what it shows, what its
 * buttons run and how its height adapts. A MessageContent may carry an action, which brings the
 * confirm button; a plain string or a content without one gives a notice. The same view object
 * serves each opening, so several tests open it twice to see that nothing of the earlier message
 * stays behind.
 */
#include "screens/MessageView.h"

#include "engine/core/RectTransform.h"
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
        // A std::any keeps the exact type it is given, which is why the tests wrap plain text in
        // std::string: a bare literal would arrive as a const char*.
        game.Views().OpenViewAdditive("message", std::move(parameter));
        game.Run(0.5f);
    }
    std::string Text() const { return root.Get<engine::Label>("Popup/Text").Text(); }
    bool ShowsConfirm() const
    {
        // Asks for the state in the hierarchy, so a hidden parent counts as no confirm button too.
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

    // The first message is closed without confirming, so its action is still pending when the
    // plain text replaces it: the button must go and the count must stay at 0.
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
    // Counted after the opening, so a haptic played by the opening itself would not be mistaken
    // for the closing one.
    const auto before = game.services.HapticsRecord().Played().size();
    game.Click(root, "Background");
    game.Run(0.5f);
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), before + 1);
}

// A notice without a confirm button closes up under its text, and takes its full height back
// when the next message asks for confirmation.
TEST_F(MessageViewTest, ANoticeClosesUpWhereTheConfirmButtonWouldStand)
{
    const auto height = [&] { return root.Get("Popup").Rect().SizeDelta().y; };
    const auto textFoot = [&] { return root.Get("Popup/Text").Rect().OffsetMin().y; };
    // The top offset is negated so that both lambdas read as positive room and can be compared.
    const auto textTop = [&] { return -root.Get("Popup/Text").Rect().OffsetMax().y; };
    // An empty lambda is still an action, so this message gets its confirm button.
    Open(MessageContent("Throw it all away?", [] {}));
    const float full = height();
    const float footWithConfirm = textFoot();
    game.Views().CloseView("message");
    game.Run(0.5f);

    Open(std::string("Not enough coins!"));
    EXPECT_LT(height(), full);
    EXPECT_FLOAT_EQ(textFoot(), textTop()) << "as much room under the text as above it";
    // What the popup loses in height must equal what the text loses below it. Were the foot to go
    // from 200 to 60, the popup would have to be 140 shorter.
    EXPECT_FLOAT_EQ(full - height(), footWithConfirm - textFoot()) << "the text keeps its height";
    game.Views().CloseView("message");
    game.Run(0.5f);

    Open(MessageContent("Throw it all away?", [] {}));
    EXPECT_FLOAT_EQ(height(), full);
    EXPECT_FLOAT_EQ(textFoot(), footWithConfirm);
}

} // namespace
