/*
 * Reads level curves from JSON, once from the packed assets and once from text that sets the
 * fields by name, and checks the values that result. Reading gives an empty result for input that
 * does not form a curve, so the tests assert that there is one before they look inside.
 */
#include "foundation/presentation/MathExpression.h"

#include "engine/assets/PackedResources.h"

#include <gtest/gtest.h>
#include <limits>

using namespace morsel;

namespace {

TEST(MathExpressionTest, TheShippedLevelCurveGivesItsTableInOrderAndDefaultsForTheRest)
{
    const engine::PackedResources resources(MORSEL_TEST_ASSETS);
    const auto text = resources.ReadText("Data/LevelCurve");
    ASSERT_TRUE(text);
    const auto curve = MathExpression::FromJson(*text);
    ASSERT_TRUE(curve);
    ASSERT_FALSE(curve->PrecomputedValues.empty());
    // Counts on from the first entry, whatever its number is. A gap, a repeat or a swap fails: in
    // 0, 1, 3 the third entry is compared with 2.
    int x = curve->PrecomputedValues.front().X;
    for (const MathFixedValue& value : curve->PrecomputedValues)
        EXPECT_EQ(value.X, x++) << "one entry per level, in order";
    EXPECT_FLOAT_EQ(curve->PrecomputedValues.front().Value, 20);
    EXPECT_EQ(curve->Expression, "x+2");
    EXPECT_EQ(curve->PrecomputeRange.min, 0);
    EXPECT_EQ(curve->PrecomputeRange.max, 100);
    // The largest float as the upper limit cuts off no finite value.
    EXPECT_EQ(curve->Clamp.max, std::numeric_limits<float>::max());
    EXPECT_TRUE(curve->FixedValues.empty());
}

TEST(MathExpressionTest, EveryFieldIsReadByItsNameAndAnythingElseIsNoCurve)
{
    const auto curve = MathExpression::FromJson(R"({"Expression": "x*x", "RoundingStep": 5,
        "Clamp": {"min": 0, "max": 900}, "FixedValues": [{"X": 1, "Value": 3}], "Precompute": false,
        "PrecomputeRange": {"min": 1, "max": 30}, "PrecomputedValues": [{"X": 1, "Value": 3}]})");
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->Expression, "x*x");
    EXPECT_FLOAT_EQ(curve->RoundingStep, 5);
    EXPECT_FLOAT_EQ(curve->Clamp.max, 900);
    ASSERT_EQ(curve->FixedValues.size(), 1u);
    EXPECT_FLOAT_EQ(curve->FixedValues[0].Value, 3);
    EXPECT_FALSE(curve->Precompute);
    EXPECT_EQ(curve->PrecomputeRange.max, 30);

    // In turn: no text at all, valid JSON that is not an object, text that is not JSON, and an
    // object with a word where a number belongs. One wrong entry deep in the table rejects the
    // whole curve.
    for (const char* bad : {"", "[1, 2]", "not json", R"({"PrecomputedValues": [{"X": "one"}]})"})
        EXPECT_FALSE(MathExpression::FromJson(bad)) << bad;
}

} // namespace
