/*
 * Checks that listeners can join or leave while an event is raised, and how long a subscription
 * lasts.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace engine;

TEST(EventTest, ListenersMayComeAndGoDuringARaise)
{
    Event<int> event;
    std::vector<std::string> heard;
    std::optional<Subscription> second;
    std::optional<Subscription> late;
    Subscription first = event.Subscribe([&](int value) {
        heard.push_back("first " + std::to_string(value));
        // Dropped before its turn, the second listener misses even the raise in progress, while
        // the one added here first hears the next raise.
        second.reset();
        if (!late)
            late = event.Subscribe([&](int v) { heard.push_back("late " + std::to_string(v)); });
    });
    second = event.Subscribe([&](int value) { heard.push_back("second " + std::to_string(value)); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(EventTest, ASubscriptionEndsWhenDroppedAndOutlivesItsEvent)
{
    int calls = 0;
    Subscription kept;
    {
        Event<> event;
        {
            Subscription dropped = event.Subscribe([&] { ++calls; });
        }
        kept = event.Subscribe([&] { ++calls; });
        event.Raise();
        // Copying leaves the original subscribed; it ends only when the event itself goes, at the
        // close of this block.
        EXPECT_FALSE(Subscription(kept).IsSubscribed()) << "a copy subscribes to nothing";
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(kept.IsSubscribed());
}
