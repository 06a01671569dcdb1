/*
 * Builds IngredientData from a file record and checks the copied fields, the parsed enumerations
 * and the effect object made from the effect name. The record helper varies just the type and the
 * effect, which decide whether an effect object exists and whether the ingredient is an obstacle.
 */
#include "foundation/content/IngredientData.h"

#include "engine/core/Scene.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"
#include "play/IngredientEffect.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

// The record is filled by position, so reordering the fields of IngredientJSON calls for a change
// here: 20 is the effect value and 5 its increment.
IngredientJSON Record(std::string type, std::string effect)
{
    return IngredientJSON{"bread", std::move(type), true, std::move(effect), 20, 5, "Rare"};
}

TEST(IngredientDataTest, FieldsComeFromTheFileRecordAndTheEffectBuildsItsObject)
{
    engine::Scene scene;
    const IngredientData bread(Record("Cereal", " FreeTurn "));
    EXPECT_EQ(bread.Id, "bread");
    EXPECT_EQ(bread.Type, IngredientType::CEREAL);
    EXPECT_EQ(bread.Name, Localize({"Ingredient.Name.bread", {}}));
    EXPECT_TRUE(bread.Unlocked);
    EXPECT_EQ(bread.Rarity, Rarity::RARE);
    EXPECT_EQ(bread.EffectType, IngredientEffectType::FREE_TURN) << "the effect name is trimmed";
    EXPECT_EQ(bread.EffectValue, 20.0f);
    EXPECT_EQ(bread.EffectIncrement, 5.0f);
    EXPECT_FALSE(bread.IsObstacle);
    EXPECT_EQ(bread.Description, IngredientEffectTypeUtils::GetDescription(IngredientEffectType::FREE_TURN))
        << "the description is the effect type's";
    // Stops the test on null, as the lines below go through the pointer. The effect object has to
    // carry the same id, type and numbers as the data around it.
    ASSERT_NE(bread.Effect, nullptr);
    EXPECT_EQ(bread.Effect->Type(), IngredientEffectType::FREE_TURN);
    EXPECT_EQ(bread.Effect->IngredientId(), "bread");
    EXPECT_EQ(bread.Effect->GetIngredientType(), IngredientType::CEREAL);
    EXPECT_EQ(bread.Effect->Value(), 20.0f);
    EXPECT_EQ(bread.Effect->Increment(), 5.0f);

    // A stray space therefore turns the type into NONE, while the same space around the effect
    // name does no harm.
    EXPECT_EQ(IngredientData(Record(" Cereal", "FreeTurn")).Type, IngredientType::NONE)
        << "the type is not trimmed";
}

// The effect type is kept even when no object is built, so code using Effect has to allow for null
// and decide by EffectType. Of these cases, the two obstacle types alone set IsObstacle.
TEST(IngredientDataTest, PlacementRulesShieldsAndObstaclesHaveNoEffectObject)
{
    engine::Scene scene;
    const struct
    {
        const char* effect;
        IngredientEffectType type;
        bool obstacle;
    } cases[] = {
        {"", IngredientEffectType::NONE, false},
        {"Replace", IngredientEffectType::REPLACE, false},
        {"Indestructible", IngredientEffectType::INDESTRUCTIBLE, false},
        {"Obstacle", IngredientEffectType::OBSTACLE, true},
        {"ObstacleInfinite", IngredientEffectType::OBSTACLE_INFINITE, true},
    };
    for (const auto& c : cases) {
        const IngredientData ingredient(Record("", c.effect));
        EXPECT_EQ(ingredient.EffectType, c.type) << c.effect;
        EXPECT_EQ(ingredient.Effect, nullptr) << c.effect;
        EXPECT_EQ(ingredient.IsObstacle, c.obstacle) << c.effect;
    }
}

} // namespace
