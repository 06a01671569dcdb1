/*
 * Checks how pictures and labels are loaded, shared and released through the asset loader, and how
 * resource files are found by name. A load starts at once but reports its end, good or bad, in a
 * later frame, so the fixture steps the scene until a handle is done. Handles own what they
 * loaded: the tests count loaded sprites and watch weak pointers to see when the last owner lets
 * go. The last two tests need no scene and look only at paths on disk.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/AssetFolder.h"
#include "engine/assets/PackedResources.h"
#include "support/LogCapture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;

namespace {

class AssetLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_loader = &m_scene.System<AssetLoader>();
        // Ties the label to a folder of the test assets; LoadLabel("Rarity") in the tests relies
        // on it.
        m_loader->SetLabelFolder("Rarity", "Rarity");
    }
    void Frame()
    {
        m_scene.Advance(0.016f);
        m_scene.FinishFrame();
    }
    // Frames until the load completes, as the game would see them.
    int FramesUntilDone(const AssetHandle& handle)
    {
        int frames = 0;
        // The sleep lets real time pass between frames. The cap of 2000 keeps a load that never
        // completes from hanging the run; the caller's next checks then fail instead.
        while (!handle->IsDone() && frames < 2000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
            ++frames;
        }
        return frames;
    }

    // Declared before the scene, so the resources exist before anything loads and outlast the
    // scene and its loader.
    PackedResources m_resources{MORSEL_TEST_ASSETS};
    Scene m_scene;
    AssetLoader* m_loader = nullptr;
};

// Waits for a load the way game code does.
class Waiter : public Component
{
public:
    bool resumed = false;
    Routine Wait(AssetOperation& operation)
    {
        co_await operation;
        resumed = true;
    }
};

TEST_F(AssetLoaderTest, ALabelLoadsEveryPictureOfItsFolderOverLaterFramesAndCompletesOnce)
{
    AssetHandle handle = m_loader->LoadLabel("Rarity");
    int completions = 0;
    // The subscription has to be kept: dropping it would end the listening before the load
    // completes.
    auto completed = handle->OnCompleted([&](AssetOperation& operation) {
        ++completions;
        EXPECT_EQ(operation.Status(), AssetStatus::Succeeded);
    });
    Waiter* waiter = nullptr;
    m_scene.Load([&](Scene& scene) { waiter = &scene.CreateObject("waiter").AddComponent<Waiter>(); });
    waiter->StartRoutine(waiter->Wait(*handle));
    EXPECT_FALSE(handle->IsDone()); // never inside the call that starts it

    EXPECT_GE(FramesUntilDone(handle), 1);
    // Two frames beyond completion would show up a second notice, and give the waiting routine
    // time to resume.
    Frame();
    Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(waiter->resumed);
    ASSERT_EQ(handle->Sprites().size(), 3u);
    // The sprites come in name order: Common, Rare, Uncommon at 0, 1 and 2.
    EXPECT_EQ(handle->Sprites()[0]->name, "Common");
    EXPECT_EQ(handle->Sprites()[2]->name, "Uncommon");
    EXPECT_GT(handle->Sprites()[0]->Size().x, 0);
    // A label's pictures share one atlas page, so they draw in one batch.
    EXPECT_EQ(handle->Sprites()[0]->texture, handle->Sprites()[2]->texture);
    EXPECT_NE(handle->Sprites()[0]->region, handle->Sprites()[2]->region);

    // Loading one of them by address afterwards gives the same sprite.
    AssetHandle one = m_loader->LoadSprite("Rarity/Rare.png");
    FramesUntilDone(one);
    EXPECT_EQ(one->GetSprite(), handle->Sprites()[1]);
}

TEST_F(AssetLoaderTest, HandlesToOnePictureShareItAndTheLastReleaseFreesIt)
{
    AssetHandle first = m_loader->LoadSprite("Profiles/03_robot.png");
    AssetHandle label = m_loader->LoadLabel("Rarity");
    FramesUntilDone(first);
    FramesUntilDone(label);
    AssetHandle second = m_loader->LoadSprite("Profiles/03_robot.png");
    EXPECT_FALSE(second->IsDone()); // even a picture already loaded arrives with a frame
    Frame();
    ASSERT_TRUE(second->Succeeded());
    EXPECT_EQ(first->GetSprite(), second->GetSprite());
    // Three pictures of the label and one robot: the two robot handles count as one sprite.
    EXPECT_EQ(m_loader->LoadedSpriteCount(), 4u);

    // A weak pointer watches the sprite without keeping it loaded, so it expires with the last
    // handle.
    std::weak_ptr<Sprite> robot = first->GetSprite();
    first.Release();
    EXPECT_FALSE(robot.expired());
    AssetHandle copy = second; // a copy holds nothing
    EXPECT_FALSE(copy.IsValid());
    second.Release();
    EXPECT_TRUE(robot.expired());
    EXPECT_EQ(m_loader->LoadedSpriteCount(), 3u);
    label.Release();
    EXPECT_EQ(m_loader->LoadedSpriteCount(), 0u);
}

TEST_F(AssetLoaderTest, AMissingAddressOrLabelFailsAndSaysWhich)
{
    testing_support::LogCapture log;
    AssetHandle missing = m_loader->LoadSprite("Clients/99_99_nobody.png");
    AssetHandle unknown = m_loader->LoadLabel("Nothing");
    bool failed = false;
    auto completed = missing->OnCompleted(
        [&](AssetOperation& operation) { failed = operation.Status() == AssetStatus::Failed; });
    // The failure is logged inside the call, before any frame, while the status reaches listeners
    // only with the next frame.
    EXPECT_TRUE(log.Contains("Clients/99_99_nobody.png"));
    EXPECT_TRUE(log.Contains("Nothing"));
    Frame();
    EXPECT_TRUE(failed);
    EXPECT_EQ(missing->GetSprite(), nullptr);
    EXPECT_EQ(unknown->Status(), AssetStatus::Failed);
}

TEST_F(AssetLoaderTest, AReleasedLoadNeverCallsBackAndTheGamesOwnLabelsHandOverTheirObjects)
{
    bool called = false;
    {
        AssetHandle dropped = m_loader->LoadSprite("Profiles/03_robot.png");
        Subscription kept = dropped->OnCompleted([&](AssetOperation&) { called = true; });
        // The subscription object is still in scope here, so it is the release, not a dropped
        // subscription, that silences the callback.
        dropped.Release(); // its listener goes with it
    }

    Object& first = m_scene.CreateObject("GridShape_L");
    Object& second = m_scene.CreateObject("GridShape_T");
    m_loader->SetLabelObjects("GridShape", {&first, &second});
    AssetHandle shapes = m_loader->LoadLabel("GridShape");
    FramesUntilDone(shapes);
    ASSERT_EQ(shapes->Objects().size(), 2u);
    EXPECT_EQ(shapes->Objects()[1].Get(), &second);
    // Fifty frames leave room for a load that was still running to call back, were it not
    // cancelled.
    for (int i = 0; i < 50; ++i)
        Frame();
    EXPECT_FALSE(called);
}

TEST(PackedResources, FindsResourcesByNameWithOrWithoutTheirFolder)
{
    PackedResources resources(MORSEL_TEST_ASSETS);
    // The most recently built instance is the current one, which lookups by name elsewhere depend
    // on.
    EXPECT_EQ(PackedResources::Current(), &resources);
    const std::filesystem::path root = MORSEL_TEST_ASSETS;
    // A name may leave out its extension, and a bare name such as SoundIds is also found inside a
    // subfolder.
    EXPECT_EQ(resources.Find("Data/clients"), root / "Data/clients.json");
    EXPECT_EQ(resources.Find("SoundIds"), root / "Ids/SoundIds.json");
    EXPECT_EQ(resources.Find("Sounds/sfx_button.ogg"), root / "Sounds/sfx_button.ogg");
    EXPECT_FALSE(resources.Find("Data/nothing"));
    EXPECT_FALSE(resources.Find("../assets/Data/clients"));
    // A missing file becomes an empty text, which fails this check instead of throwing.
    EXPECT_NE(resources.ReadText("ViewIds").value_or("").find("\"Ids\""), std::string::npos);
    EXPECT_FALSE(resources.ReadText("NoSuchResource"));
}

TEST(AssetFolder, IsFoundBesideTheProgramFromAnyWorkingDirectory)
{
    const auto working = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const auto folder = FindAssetFolder();
    // The working directory belongs to the whole process, so it is put back before the check, for
    // the tests that follow.
    std::filesystem::current_path(working);
    EXPECT_TRUE(std::filesystem::exists(folder.value_or("") / "Data" / "clients.json"));
}

} // namespace
