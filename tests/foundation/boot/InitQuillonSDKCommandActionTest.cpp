/*
 * Checks the boot step that waits for the publisher SDK's consent and passes the analytics part on
 * to the analytics service. The tests play the SDK by calling Start on the publisher recorder,
 * before or after Execute, and then read the analytics recorder. Consent is taken once: after the
 * first answer the step has completed and has no listener left.
 */
#include "foundation/boot/InitQuillonSDKCommandAction.h"

#include "engine/platform/DeviceServicesRecording.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

// The services are declared before the step, so they exist when it is built and outlive it.
struct InitQuillonSDKCommandActionTest : ::testing::Test
{
    engine::DeviceServicesRecording services;
    InitQuillonSDKCommandAction step;
    int completions = 0;
    engine::Subscription completed =
        step.OnActionComplete().Subscribe([this](const auto&) { ++completions; });

    engine::AnalyticsRecorder& Analytics() { return services.AnalyticsRecord(); }
    engine::PublisherSdkRecorder& Publisher() { return services.PublisherRecord(); }
};

TEST_F(InitQuillonSDKCommandActionTest, TheBootWaitsForConsentThenFollowsTheAnalyticsConsentOnce)
{
    step.Execute();
    EXPECT_EQ(completions, 0) << "no time-out: the step waits for the SDK";

    // The two consents differ on purpose: collection must follow the analytics value, not the ads
    // one.
    Publisher().Start({.ads = false, .analytics = true});
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Analytics().IsCollectionEnabled());
    EXPECT_TRUE(Analytics().ReportsUncaughtAsFatal()) << "the dependency check found all it needs";
    EXPECT_FALSE(Publisher().HasConsentListeners());

    // With the listener gone, this reversed consent neither completes the step again nor switches
    // collection off.
    Publisher().Start({.ads = true, .analytics = false});
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Analytics().IsCollectionEnabled()) << "later changes are not the boot's";
}

TEST_F(InitQuillonSDKCommandActionTest, AnSdkThatHasStartedAnswersWithinExecute)
{
    // Consent is already known here, so the step completes inside Execute and no listener remains
    // waiting.
    Publisher().Start({.ads = true, .analytics = false});
    step.Execute();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Analytics().IsCollectionEnabled());
    EXPECT_FALSE(Publisher().HasConsentListeners());
}

TEST_F(InitQuillonSDKCommandActionTest, AFailedDependencyCheckIsOnlyLogged)
{
    testing_support::LogCapture log;
    // The failure must be in place before Execute; it costs the fatal reporting and logs one
    // error, but the step still completes.
    Analytics().SetDependencyStatus("missing_service");
    Publisher().Start({.ads = true, .analytics = true});
    step.Execute();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Analytics().ReportsUncaughtAsFatal());
    EXPECT_TRUE(log.Contains("missing_service"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

} // namespace
