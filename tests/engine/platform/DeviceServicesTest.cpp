/*
 * Checks two sets of device services, the desktop ones that decline what a desktop cannot do and
 * the recording ones that let a test play the device's part. With the recording set, a test acts
 * through the interface the game uses, then reads a record or delivers an answer through the
 * matching record object. Some answers arrive at once and others wait for an update or a delivery,
 * and the tests pin down which. The last test joins such an answer to a waiting routine.
 */
#include "engine/core/Scene.h"
#include "engine/platform/AnalyticsDesktop.h"
#include "engine/platform/DeviceServicesRecording.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DesktopServices, PretendToNoSuccessThatDidNotHappen)
{
    testing_support::LogCapture log;
    RewardedVideoDesktop videos;
    std::vector<std::string> answers;
    // The subscriptions are kept in variables so that they last until the answers come.
    auto failed =
        videos.OnLoadFailed().Subscribe([&](const std::string&) { answers.push_back("load failed"); });
    auto notShown =
        videos.OnDisplayFailed().Subscribe([&](const std::string&) { answers.push_back("display failed"); });
    // Subscribed to show that it stays silent: no reward is reported for a video that was not
    // shown.
    auto rewarded = videos.OnRewarded().Subscribe([&] { answers.push_back("rewarded"); });
    videos.Load("unit");
    videos.Show("unit", "RewardedVideo_Turn");
    EXPECT_TRUE(answers.empty()); // never inside the call that asked
    videos.Update();
    EXPECT_EQ(answers, (std::vector<std::string>{"load failed", "display failed"}));
    EXPECT_FALSE(videos.IsReady("unit"));

    ReviewFlowDesktop review;
    EXPECT_EQ(review.Request()->Error(), "Unavailable");
    EXPECT_FALSE(review.Launch()->Succeeded());

    PublisherSdkDesktop publisher;
    // Starts with both granted, so that finding them refused below proves the callback wrote them.
    Consent consent{.ads = true, .analytics = true};
    int consentAnswers = 0;
    auto subscription = publisher.OnConsent([&](Consent given) {
        consent = given;
        ++consentAnswers;
    });
    EXPECT_EQ(consentAnswers, 1); // at once
    EXPECT_FALSE(consent.ads);
    EXPECT_FALSE(consent.analytics);
    EXPECT_FALSE(publisher.PrivacyRegulationApplies());
    EXPECT_FALSE(publisher.ShowPrivacyScreen());

    AnalyticsDesktop analytics;
    // Collection is off until it is switched on, and an event logged before that is dropped, not
    // held back for later.
    analytics.LogEvent("dropped");
    EXPECT_FALSE(log.Contains("dropped"));
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent(Analytics::kLevelEnd, {{"level_name", "1-3"}, {"turnsLeft", 4LL}, {"ratio", 0.5}});
    EXPECT_TRUE(log.Contains("analytics: level_end level_name=1-3 turnsLeft=4 ratio=0.5"));
    EXPECT_TRUE(analytics.CheckDependencies()->Succeeded());

    // The whole desktop set starts and runs its frames on a machine with nothing attached.
    auto desktop = DeviceServices::Desktop("Test");
    desktop->GetHaptics().Play(HapticPreset::Selection);
    desktop->OnFocusChanged(false);
    desktop->Update();
    desktop->OnFocusChanged(true);
}

TEST(RecordingServices, RecordWhatTheGameAsked)
{
    DeviceServicesRecording services;
    // The recording set makes itself the current one on construction, so code that asks for the
    // current services reaches it.
    ASSERT_EQ(DeviceServices::Current(), &services);

    Haptics& haptics = services.GetHaptics();
    haptics.Play(HapticPreset::Selection);
    haptics.SetEnabled(false);
    haptics.Play(HapticPreset::LightImpact); // the switch is off: nothing plays
    haptics.SetEnabled(true);
    services.HapticsRecord().SetSupported(false);
    haptics.Play(HapticPreset::HeavyImpact); // the device cannot vibrate
    // Of three requests one is recorded: the others met the player's switch turned off and a
    // device without support.
    EXPECT_EQ(services.HapticsRecord().Played(), std::vector<HapticPreset>{HapticPreset::Selection});

    Analytics& analytics = services.GetAnalytics();
    analytics.LogEvent("before consent");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("buy_basket", {{"type", "common"}});
    ASSERT_EQ(services.AnalyticsRecord().Events().size(), 1u);
    EXPECT_EQ(services.AnalyticsRecord().Events()[0].name, "buy_basket");

    int answers = 0;
    // Adds 10 for granted analytics and 1 for refused, so a total of 10 means a single answer with
    // analytics granted.
    auto consent =
        services.GetPublisherSdk().OnConsent([&](Consent given) { answers += given.analytics ? 10 : 1; });
    EXPECT_EQ(answers, 0); // the kit has not finished starting
    services.PublisherRecord().Start({.ads = false, .analytics = true});
    EXPECT_EQ(answers, 10);
    consent.Reset();
    EXPECT_FALSE(services.PublisherRecord().HasConsentListeners());

    auto& videos = services.GetRewardedVideo();
    bool rewarded = false;
    auto reward = videos.OnRewarded().Subscribe([&] { rewarded = true; });
    videos.Load("unit");
    // Loading alone does not make a video ready; the test has to deliver the device's answer, and
    // likewise for the reward after showing.
    services.VideosRecord().DeliverLoaded();
    ASSERT_TRUE(videos.IsReady("unit"));
    videos.Show("unit", "RewardedVideo_Energy");
    services.VideosRecord().DeliverWatched();
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(services.VideosRecord().ShownVideos().at(0).placement, "RewardedVideo_Energy");

    EXPECT_TRUE(services.GetLinks().Open("mailto:hello@example.com"));
    EXPECT_EQ(services.LinksRecord().Opened().size(), 1u);

    auto channel = services.GetNotifications().Initialize({"default_channel", "Default Game Channel", ""});
    // The channel's request is answered by the time this update is over.
    services.Update();
    EXPECT_TRUE(channel->Succeeded());
    services.GetNotifications().Schedule({.title = "Energy", .deliveryTime = services.Clock().Now()});
    EXPECT_EQ(services.NotificationsRecord().Pending().size(), 1u);
    EXPECT_EQ(services.GetWallClock().Hour(), 10);
}

// Waits for a device's answer the way game code does.
class Asker : public Component
{
public:
    std::string outcome;
    // The pointer is taken by value, so the coroutine holds its own share and the request outlives
    // the wait even if the asker lets go of it.
    Routine Ask(std::shared_ptr<DeviceRequest> request)
    {
        co_await *request;
        outcome = request->Succeeded() ? "success" : request->Error();
    }
};

TEST(DeviceRequest, ARoutineWaitingForAnAnswerResumesOnceItComes)
{
    Scene scene;
    Asker* asker = nullptr;
    // The builder runs before Load returns, so the pointer is set when it is used below.
    scene.Load([&](Scene& built) { asker = &built.CreateObject("asker").AddComponent<Asker>(); });
    auto request = DeviceRequest::Make();
    asker->StartRoutine(asker->Ask(request));
    scene.Advance(0.016f);
    scene.FinishFrame();
    // A whole frame has passed without an answer, and the routine is still waiting.
    EXPECT_EQ(asker->outcome, "");
    request->Complete("NetworkError");
    // Had this one counted, the outcome would be success instead of the error.
    request->Complete(); // a second answer changes nothing
    scene.Advance(0.016f);
    scene.FinishFrame();
    EXPECT_EQ(asker->outcome, "NetworkError");
}

} // namespace
