/*
 * Pins down which random draws the list and range helpers ask for, and what they make of the
 * answers. The fixture hands the scene a scripted source that gives queued answers and notes each
 * request with its bounds. Tests queue answers, call a helper, then compare both result and
 * requests, so an extra draw or a shifted bound shows.
 */
#include "engine/core/Scene.h"
#include "foundation/utils/ListUtils.h"
#include "foundation/utils/MinMax.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::ScriptedRandom;

namespace {

struct RandomDrawTest : ::testing::Test
{
    engine::Scene scene;
    ScriptedRandom* random = nullptr;

    RandomDrawTest()
    {
        auto scripted = std::make_unique<ScriptedRandom>(ScriptedRandom::WhenEmpty::Minimum);
        // The scene takes ownership on the next line, so this plain pointer is valid only while
        // the scene lives.
        random = scripted.get();
        scene.SetGameRandom(std::move(scripted));
    }
};

using Draws = std::vector<std::string>;

TEST_F(RandomDrawTest, ShuffleDrawsOncePerPositionButTheLastFromTheRestOfTheList)
{
    std::vector<char> none;
    std::vector<char> one{'a'};
    ListUtils::Shuffle(none);
    ListUtils::Shuffle(one);
    EXPECT_TRUE(random->Draws().empty());
    EXPECT_EQ(one, std::vector<char>{'a'});

    std::vector<char> items{'a', 'b', 'c', 'd'};
    for (int index : {3, 1, 3})
        random->QueueRange(index);
    // Step by step the list goes from a b c d to d b c a, stays so, and ends as d b a c.
    ListUtils::Shuffle(items);
    EXPECT_EQ(random->Draws(), (Draws{"int [0, 4)", "int [1, 4)", "int [2, 4)"}));
    // Swaps 0<->3, then 1 stays, then 2<->3.
    EXPECT_EQ(items, (std::vector<char>{'d', 'b', 'a', 'c'}));
}

TEST_F(RandomDrawTest, RandomPicksTheDrawnIndexOverTheWholeList)
{
    const std::vector<std::string> items{"bread", "rice", "corn"};
    random->QueueRange(2);
    EXPECT_EQ(ListUtils::Random(items), "corn");
    EXPECT_EQ(random->Draws(), Draws{"int [0, 3)"});
}

TEST_F(RandomDrawTest, RangesDrawIntegersWithoutTheMaximumAndFloatsWithIt)
{
    // The 1 stands for the top of the range, so the float reaches its maximum of 2; the integer
    // request excludes 7.
    random->QueueValue(1);
    random->QueueRange(3);
    EXPECT_EQ(MinMaxFloat(0.5f, 2.0f).Value(), 2.0f);
    EXPECT_EQ(MinMaxInt(3, 7).Value(), 3);
    EXPECT_EQ(random->Draws(), (Draws{"float [0.5, 2]", "int [3, 7)"}));
}

TEST(MinMaxIntTest, ANarrowRangeAlwaysYieldsItsMinimum)
{
    engine::Scene scene(42);
    for (int i = 0; i < 200; ++i) {
        // The range [5, 5) holds no integer at all, yet the minimum must come back; [1, 2) holds
        // only 1.
        ASSERT_EQ(MinMaxInt(5, 5).Value(), 5);
        ASSERT_EQ(MinMaxInt(1, 2).Value(), 1);
    }
}

} // namespace
