/*
 * Checks a two-state switch through what the player meets: the handle's place, the background
 * colour, the haptics and the change event. The fixture builds a canvas with one toggle inside the
 * load callback and notes each reported change in a list. The tests then drive it two ways, by
 * setting a state directly, which stays silent, and through the button, which reports. Both need
 * frames to run before the slide has ended.
 */
#include "foundation/presentation/UIToggle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/presentation/HapticManager.h"
#include "support/GameScene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

struct UIToggleTest : ::testing::Test
{
    testing_support::GameScene game;
    UIToggle* toggle = nullptr;
    engine::Object* handle = nullptr;
    std::vector<bool> changes;
    engine::Subscription listening;

    UIToggleTest()
    {
        game.scene.Load([this](engine::Scene& scene) {
            scene.CreateObject("Haptics").AddComponent<HapticManager>();
            engine::Object& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::Object& object = canvas.AddChild("Toggle");
            object.Rect().SetAnchors({0, 0}, {0, 0});
            object.Rect().SetPivot({0, 0});
            object.Rect().SetAnchoredPosition({100, 100});
            // With a handle 80 wide in a switch 200 wide, the handle rests (200 - 80) / 2 = 60 to
            // either side of the middle.
            object.Rect().SetSizeDelta({200, 90});
            object.AddComponent<engine::Image>();
            object.AddComponent<engine::Button>();
            handle = &object.AddChild("Handle");
            handle->Rect().SetSizeDelta({80, 80});
            toggle = &object.AddComponent<UIToggle>();
        });
        // The load callback has to run first, as it is what fills in the toggle pointer.
        listening = toggle->OnChange.Subscribe([this](bool on) { changes.push_back(on); });
        game.Frames(1);
    }
    glm::vec4 Background() const { return toggle->GetObject().Require<engine::Image>().Color(); }
    float HandleX() const { return handle->Rect().AnchoredPosition().x; }
};

TEST_F(UIToggleTest, SettingAStateSlidesTheHandleAndColoursTheSwitchWithoutTellingAnyone)
{
    toggle->Set(true, false);
    EXPECT_EQ(Background(), glm::vec4(0, 1, 0, 1));
    // Caught partway: after 0.1 s the handle is still moving, and by 0.25 s in all it has arrived.
    game.Run(0.1f);
    EXPECT_GT(HandleX(), 20);
    EXPECT_LT(HandleX(), 60);
    game.Run(0.15f);
    EXPECT_FLOAT_EQ(HandleX(), 60);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(game.services.HapticsRecord().Played().empty());

    toggle->Set(false, true);
    game.Run(0.25f);
    EXPECT_FLOAT_EQ(HandleX(), -60);
    EXPECT_EQ(Background(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(game.services.HapticsRecord().Played(), std::vector{engine::HapticPreset::Selection});
    EXPECT_TRUE(changes.empty());
}

TEST_F(UIToggleTest, ItsButtonFlipsItAndTellsTheNewStateOnce)
{
    // The switch covers x 100 to 300 and y 100 to 190, so this tap lands on it.
    game.host.Tap({150, 150});
    game.Frames(1);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(toggle->IsOn());
    toggle->OnToggle();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(game.services.HapticsRecord().Played().empty()) << "the flip itself has no haptic";
}

} // namespace
