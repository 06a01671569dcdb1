/*
 * Lays out a label with one link and taps it twice through the host, to show that the position
 * within the text decides whether an address opens.
 */
#include "foundation/presentation/LinkClicker.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "support/GameScene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

TEST(LinkClickerTest, AClickOnALinkOpensItsAddressAndAClickBesideItOpensNothing)
{
    testing_support::GameScene game;
    engine::Object& canvas = game.scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Object& text = canvas.AddChild("Privacy");
    text.Rect().SetAnchors({0, 0}, {0, 0});
    text.Rect().SetPivot({0, 0});
    text.Rect().SetAnchoredPosition({0, 0});
    // The label covers 1000 by 400 from the lower left, and its text starts at the top. A tap at y
    // = 370 is 30 below the upper edge, within the first line of size 60.
    text.Rect().SetSizeDelta({1000, 400});
    auto& label = text.AddComponent<engine::Label>();
    label.SetFontSize(60);
    label.SetText(R"(<link="https://example.com/privacy">Privacy</link> and more words)");
    text.AddComponent<LinkClicker>();
    game.Frames(1);

    game.host.Tap({900, 50}); // on the label, far from any word
    game.host.Tap({40, 370}); // on the first word, at the top left
    game.Frames(1);
    // A single entry settles both taps: the first added nothing, and the second opened the address
    // once.
    EXPECT_EQ(game.services.LinksRecord().Opened(), std::vector<std::string>{"https://example.com/privacy"});
}

} // namespace
