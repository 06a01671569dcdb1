/*
 * Drives an AdsManager through a recorder of rewarded videos, so each test decides when a load or
 * a showing succeeds or fails, then checks what was loaded, shown, logged, paid or told to the
 * player. The path runs from Load() to a delivered video, then to ShowRewardedAd(), and from there
 * to a payout or a message; either ending asks for the next load. The payout is a static event, so
 * it reaches its listeners without going through the manager object.
 */
#include "progress/AdsManager.h"

#include "engine/assets/PackedResources.h"
#include "foundation/presentation/UIManager.h"
#include "support/PlayerBoot.h"
#include "support/ViewScene.h"

#include <any>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::PlayerBoot;

namespace {

// The "message" popup, keeping the texts it is opened with.
class MessageProbe : public UIView
{
public:
    void Open(std::any parameters) override
    {
        // The cast throws std::bad_any_cast unless the parameter holds exactly a std::string, so a
        // message opened with a string literal would fail the test. The text is copied here
        // because the next line moves the parameter away.
        texts.push_back(std::any_cast<std::string>(parameters));
        UIView::Open(std::move(parameters));
    }
    std::vector<std::string> texts;
};

struct AdsManagerTest : ::testing::Test
{
    AdsManagerTest()
    {
        engine::Object& canvas = testing_support::AddCanvas(*boot.scene);
        message = &testing_support::AddView<MessageProbe>(canvas, "message");
        boot.scene->CreateObject("views").AddComponent<UIManager>();
        ads = &boot.scene->CreateObject("ads").AddComponent<AdsManager>();
        // Collection is on in every test, so an empty analytics record means that no event was
        // sent.
        boot.services.GetAnalytics().SetCollectionEnabled(true);
    }

    engine::PackedResources resources{MORSEL_TEST_ASSETS};
    PlayerBoot boot;
    // This refers into boot, which must stay declared above it: members are initialised in the
    // order of their declaration.
    engine::RewardedVideoRecorder& videos = boot.services.VideosRecord();
    MessageProbe* message = nullptr;
    AdsManager* ads = nullptr;
    int paid = 0;
    // The event is static and outlives each fixture, so the handle is kept as a member beside the
    // counter its callback uses.
    engine::Subscription paying = AdsManager::OnRewardedAdShowComplete.Subscribe([this] { ++paid; });

    // Lets the popup close again, so that the next message can open.
    void CloseMessage()
    {
        message->Close();
        boot.host->Run(1);
    }
};

TEST_F(AdsManagerTest, WithoutLoadNoVideoIsEverReady)
{
    ads->ShowRewardedAd(Constants::REWARDED_VIDEO_PLACEMENT_DIAMOND);
    // Asking for a video does not start a load by itself; only the message comes of it.
    EXPECT_TRUE(videos.Loads().empty());
    EXPECT_TRUE(videos.ShownVideos().empty());
    EXPECT_EQ(message->texts, std::vector<std::string>{"Ad.NotReady"});
    EXPECT_TRUE(boot.services.AnalyticsRecord().Events().empty());
}

TEST_F(AdsManagerTest, AReadyVideoIsShownUnderItsPlacementAndPaysEveryListener)
{
    int loaded = 0;
    engine::Subscription loading = AdsManager::OnRewardedAdLoaded.Subscribe([&loaded] { ++loaded; });
    ads->Load();
    ASSERT_EQ(videos.Loads(), std::vector<std::string>{std::string(Constants::AD_REWARDED_VIDEO_UNIT_ID)});
    videos.DeliverLoaded();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ads->CanShowAd());

    ads->ShowRewardedAd(Constants::REWARDED_VIDEO_PLACEMENT_TURN);
    ASSERT_EQ(videos.ShownVideos().size(), 1u);
    EXPECT_EQ(videos.ShownVideos()[0].placement, "RewardedVideo_Turn");
    const auto& events = boot.services.AnalyticsRecord().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, engine::Analytics::kAdImpression);
    ASSERT_EQ(events[0].parameters.size(), 1u);
    EXPECT_EQ(events[0].parameters[0].name, "placement");
    EXPECT_EQ(std::get<std::string>(events[0].parameters[0].value), "RewardedVideo_Turn");

    int alsoPaid = 0;
    engine::Subscription second = AdsManager::OnRewardedAdShowComplete.Subscribe([&alsoPaid] { ++alsoPaid; });
    videos.DeliverWatched();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(alsoPaid, 1) << "the payout names no placement: every offer listening hears it";
    // One load came from Load() above and one from the end of the video.
    EXPECT_EQ(videos.Loads().size(), 2u) << "closing the video loads the next";
    EXPECT_TRUE(message->texts.empty());
}

TEST_F(AdsManagerTest, AVideoThatFailsToShowSaysSoAndLoadsAnother)
{
    ads->Load();
    videos.DeliverLoaded();
    ads->ShowRewardedAd(Constants::REWARDED_VIDEO_PLACEMENT_ENERGY);
    videos.DeliverDisplayFailed("no fill");
    EXPECT_EQ(message->texts, std::vector<std::string>{"Ad.Error"});
    EXPECT_EQ(videos.Loads().size(), 2u);
    EXPECT_EQ(paid, 0);
    // The first message has to be gone before the refused showing below can open its own.
    CloseMessage();
    ads->ShowRewardedAd(Constants::REWARDED_VIDEO_PLACEMENT_ENERGY);
    // The second load was requested but never delivered, so there is no video to show yet.
    EXPECT_EQ(message->texts, (std::vector<std::string>{"Ad.Error", "Ad.NotReady"}));
}

TEST_F(AdsManagerTest, FailedLoadsAreTriedAgainAfterGrowingWaits)
{
    ads->Load();
    // The wait doubles up to 64 and stays there, which is why 64 is listed twice. Each pass looks
    // 0.1 before the wait ends, when nothing may have been loaded, and 0.1 after it, when exactly
    // one more load must have been.
    for (const float wait : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        SCOPED_TRACE(wait);
        const std::size_t loads = videos.Loads().size();
        videos.DeliverLoadFailed("timeout");
        boot.host->Run(wait - 0.1f);
        EXPECT_EQ(videos.Loads().size(), loads);
        boot.host->Run(0.2f);
        EXPECT_EQ(videos.Loads().size(), loads + 1);
    }
    videos.DeliverLoaded();
    // Load() and the seven retries make eight loads. This failure follows a success, so the ninth
    // comes after 2; had the wait stayed at 64, the count would still be eight after 2.1.
    videos.DeliverLoadFailed("timeout");
    boot.host->Run(2.1f);
    EXPECT_EQ(videos.Loads().size(), 9u) << "a load that succeeded starts the waits again";
}

} // namespace
