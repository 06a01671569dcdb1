/*
 * Runs an image component against the real loader and watches three things: the sprite on display,
 * the ids whose completion action ran, and the number of sprites the loader holds. Setup only
 * starts a load, so the tests advance frames before they look at the result. The loader's count
 * shows whether a replaced picture was released.
 */
#include "foundation/presentation/AddressableImage.h"

#include "engine/assets/AssetLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/GameScene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

struct AddressableImageTest : ::testing::Test
{
    testing_support::GameScene game;
    engine::Image* image = nullptr;
    AddressableImage* addressable = nullptr;
    std::vector<std::string> completed;

    AddressableImageTest()
    {
        engine::Object& object = game.scene.CreateObject("Portrait");
        image = &object.AddComponent<engine::Image>();
        // A sprite is set before the component is added, so that the first test can see it being
        // cleared.
        image->SetSprite(std::make_shared<engine::Sprite>());
        addressable = &object.AddComponent<AddressableImage>();
    }
    // The action captures the id by value, so the list tells which request finished, even after a
    // later one was started.
    void Show(const std::string& id, AddressableType type)
    {
        addressable->Setup(id, type, [this, id] { completed.push_back(id); });
    }
    std::size_t Loaded() { return game.scene.System<engine::AssetLoader>().LoadedSpriteCount(); }
};

TEST_F(AddressableImageTest, ThePictureOfAnAddressShowsWhenItArrivesAndAMissingOneLeavesTheImageEmpty)
{
    EXPECT_EQ(image->GetSprite(), nullptr) << "cleared when created";
    Show("02_01_mouse", AddressableType::CLIENT);
    EXPECT_TRUE(completed.empty()) << "never inside the call";
    // Waits on the action instead of a fixed number of frames, as the time a load takes can vary.
    ASSERT_TRUE(game.RunUntilLoaded([&] { return !completed.empty(); }));
    EXPECT_EQ(completed, std::vector<std::string>{"02_01_mouse"});
    ASSERT_NE(addressable->GetSprite(), nullptr);
    const auto mouse = addressable->GetSprite();

    Show("nobody", AddressableType::CLIENT);
    EXPECT_EQ(addressable->GetSprite(), mouse) << "the last picture stays until the next arrives";
    // A failed load runs no action, so there is no event to wait for and a fixed number of frames
    // has to do.
    game.Frames(30);
    EXPECT_EQ(addressable->GetSprite(), nullptr);
    EXPECT_EQ(completed.size(), 1u) << "no action for a picture that did not load";
    EXPECT_EQ(Loaded(), 0u) << "the mouse was let go";
}

TEST_F(AddressableImageTest, ASecondSetupLetsGoOfTheFirstLoadBeforeItArrives)
{
    Show("02_01_mouse", AddressableType::CLIENT);
    Show("01_01_hen", AddressableType::CLIENT);
    ASSERT_TRUE(game.RunUntilLoaded([&] { return !completed.empty(); }));
    // Leaves the abandoned first load time to arrive late. If its action still ran, the mouse
    // would join the list.
    game.Frames(5);
    EXPECT_EQ(completed, std::vector<std::string>{"01_01_hen"});
    EXPECT_EQ(Loaded(), 1u) << "one picture held at most";
}

} // namespace
