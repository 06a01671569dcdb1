/*
 * Loads ingredient, obstacle and level-curve files into a manager and checks its lookups, levels,
 * effect strengths and display data. Tests pass their own file texts to the fixture's loader, or
 * take its defaults, and give the player ingredients by writing a saved collection and loading it.
 * Files have to be written before the manager loads. Levels come from the curve, effect strengths
 * come from the level, and ownership comes from the player's collection, so later results build on
 * the earlier ones.
 */
#include "play/IngredientManager.h"

#include "engine/render/Sprite.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "progress/PlayerCollection.h"
#include "support/LogCapture.h"
#include "support/PackedFolder.h"
#include "support/PlayerBoot.h"

#include <gtest/gtest.h>
#include <limits>

using namespace morsel;
using testing_support::LogCapture;
using testing_support::PackedFolder;
using testing_support::PlayerBoot;

namespace {

// Three ingredients, two obstacles and a curve of three levels spending 20, 30 and 40.
const char* const kIngredients = R"({"Ingredients": [
    {"id": "bun", "type": "Cereal", "unlocked": true, "effect": "IncreaseCoinDrop", "effectValue": 20,
     "effectIncrement": 5, "rarity": "Common"},
    {"id": "leek", "type": "Plant", "effect": "", "rarity": "Rare"},
    {"id": "oat", "type": "Cereal", "effect": "FreeTurn", "effectValue": 10, "effectIncrement": 2,
     "rarity": "Rare"}]})";
// An obstacle shares the id bun with an ingredient on purpose, so that a lookup in the wrong
// catalog shows.
const char* const kObstacles = R"({"Obstacles": [
    {"id": "rock", "effect": "Obstacle", "effectValue": 6}, {"id": "bun", "effect": "ObstacleInfinite"}]})";
// Each value is what one level costs and not a running total: level 2 is reached at 20, level 3 at
// 50 and level 4 at 90. Three entries thus give four levels.
const char* const kCurve = R"({"PrecomputedValues": [{"X": 1, "Value": 20}, {"X": 2, "Value": 30},
    {"X": 3, "Value": 40}]})";

struct IngredientManagerTest : ::testing::Test
{
    // A folder of the test's own: the tests of a suite run side by side.
    PackedFolder folder = PackedFolder::Empty(
        std::string("ingredient_manager_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Comes after the folder, so the content folder is in place when the player's side is set up
    // and outlives it.
    PlayerBoot boot;
    IngredientManager* manager = nullptr;

    // A manager on the scene, loaded from these files; whether they were all usable.
    bool Load(const char* ingredients = kIngredients, const char* obstacles = kObstacles,
              const char* curve = kCurve)
    {
        // All three files are written anew on each call, so nothing from an earlier load in the
        // same test is read by accident.
        folder.Write("Data/ingredients.json", ingredients);
        folder.Write("Data/obstacles.json", obstacles);
        folder.Write("Data/LevelCurve.json", curve);
        // Every call adds another manager. Tests that load twice boot again in between and use the
        // new pointer from then on.
        manager = &boot.scene->CreateObject("ingredients").AddComponent<IngredientManager>();
        return manager->Load();
    }
    // The player owns these ingredients with that experience.
    void Own(std::initializer_list<std::pair<const char*, int>> owned)
    {
        // The entries are joined by hand: the first gets no comma, and doubled braces in the
        // format stand for single ones.
        std::string infos;
        for (const auto& [id, xp] : owned)
            infos += fmt::format(R"({}{{"Id":"{}","Xp":{}}})", infos.empty() ? "" : ",", id, xp);
        // The text replaces the saved collection as a whole and has to be stored before the
        // collection is made and loaded, since loading reads it.
        boot.store.SetString("playerCollection", R"({"IngredientInfos":[)" + infos + "]}");
        boot.MakeHub<PlayerCollection>().Load();
    }
};

TEST_F(IngredientManagerTest, TheShippedCatalogsLoadInFileOrderApartFromEachOther)
{
    // The fixture's own folder is empty, so the shipped files have to be in place before the
    // manager loads.
    const PackedFolder shipped = PackedFolder::Shipped();
    IngredientManager& ingredients =
        boot.scene->CreateObject("ingredients").AddComponent<IngredientManager>();
    ASSERT_TRUE(ingredients.Load());
    // The files are read a second time without the manager, as the yardstick for its counts and
    // order. A failed read turns into an empty list, which the checks below refuse, so two empty
    // sides cannot pass as equal.
    const IngredientsJSON file = ContentFile::Read<IngredientsJSON>().value_or(IngredientsJSON{});
    const ObstaclesJSON obstacles = ContentFile::Read<ObstaclesJSON>().value_or(ObstaclesJSON{});
    ASSERT_FALSE(file.Ingredients.empty());
    ASSERT_FALSE(obstacles.Obstacles.empty());
    ASSERT_EQ(ingredients.AllIngredients().size(), file.Ingredients.size());
    ASSERT_EQ(ingredients.AllObstacles().size(), obstacles.Obstacles.size());
    EXPECT_EQ(ingredients.AllIngredients().back()->Id, file.Ingredients.back().id);
    const std::string& rock = obstacles.Obstacles.front().id;
    EXPECT_EQ(ingredients.GetIngredientForId(rock), nullptr) << "an obstacle is not an ingredient";
    EXPECT_EQ(ingredients.GetObstacleForId(rock), ingredients.AllObstacles().front());
    EXPECT_EQ(ingredients.IngredientLevelCurve().MathExpression.PrecomputedValues.size(), 12u);
    EXPECT_EQ(IngredientManager::Instance(), &ingredients);
}

TEST_F(IngredientManagerTest, LookupsByIdTypeAndRarityKeepCatalogOrder)
{
    ASSERT_TRUE(Load());
    ASSERT_NE(manager->GetIngredientForId("bun"), nullptr);
    EXPECT_FALSE(manager->GetIngredientForId("bun")->IsObstacle);
    EXPECT_TRUE(manager->GetObstacleForId("bun")->IsObstacle) << "the two catalogs are apart";
    // Ids are matched by exact case.
    EXPECT_EQ(manager->GetIngredientForId("Bun"), nullptr);
    EXPECT_EQ(manager->GetIngredientForId("rock"), nullptr);

    // False asks for the whole catalog; true, used further down, keeps just what the player owns.
    const auto cereals = manager->GetIngredientsForType(IngredientType::CEREAL, false);
    ASSERT_EQ(cereals.size(), 2u);
    EXPECT_EQ(cereals[0]->Id, "bun");
    EXPECT_EQ(cereals[1]->Id, "oat");
    const auto rares = manager->GetIngredients(Rarity::RARE);
    ASSERT_EQ(rares.size(), 2u);
    EXPECT_EQ(rares[0]->Id, "leek");
    EXPECT_EQ(rares[1]->Id, "oat");
    EXPECT_TRUE(manager->GetIngredients(Rarity::UNCOMMON).empty());

    Own({{"oat", 0}});
    const auto ownedCereals = manager->GetIngredientsForType(IngredientType::CEREAL, true);
    ASSERT_EQ(ownedCereals.size(), 2u) << "bun is given at the first start; owned means an entry, even of 0";
    EXPECT_EQ(ownedCereals[0]->Id, "bun");
    EXPECT_EQ(ownedCereals[1]->Id, "oat");
    EXPECT_TRUE(manager->GetIngredientsForType(IngredientType::PLANT, true).empty());
}

TEST_F(IngredientManagerTest, ExperienceGivesTheLevelOnTheCurve)
{
    ASSERT_TRUE(Load());
    struct Case
    {
        const char* id;
        int xp;
        int level;
    };
    // Experience is spent level by level: 49 pays the 20 for level 1 and leaves 29, one short of
    // the 30 for level 2, so it stays at 2, while 50 gives 3. Negative experience counts as level
    // 1 and a huge amount stops at 4. An obstacle's id or an unknown one gives 0, which no
    // ingredient of the catalog gets here.
    for (const Case& c :
         {Case{"bun", 0, 1}, Case{"bun", 19, 1}, Case{"bun", 20, 2}, Case{"bun", 49, 2}, Case{"bun", 50, 3},
          Case{"bun", 89, 3}, Case{"bun", 90, 4}, Case{"leek", -5, 1},
          Case{"oat", std::numeric_limits<int>::max(), 4}, Case{"rock", 50, 0}, Case{"nothing", 50, 0}}) {
        SCOPED_TRACE(fmt::format("{} with {}", c.id, c.xp));
        EXPECT_EQ(manager->GetIngredientLevel(c.id, c.xp), c.level);
    }
    EXPECT_FALSE(manager->IsMaxLevel(3));
    // The top level is one above the number of curve entries, and anything higher counts as the
    // top too.
    EXPECT_TRUE(manager->IsMaxLevel(4));
    EXPECT_TRUE(manager->IsMaxLevel(std::numeric_limits<int>::max()));
    // This is the cost of leaving a level: from 2 to 3 it takes 30, and at the top nothing is left
    // to pay, so it is 0.
    EXPECT_EQ(manager->GetXPNeededForLevel(2), 30.0f);
    EXPECT_EQ(manager->GetXPNeededForLevel(4), 0.0f);
}

TEST_F(IngredientManagerTest, TheEffectGrowsWithTheLevelUpToTheCap)
{
    // Twelve levels of 10 experience each.
    std::string curve;
    // Twelve entries let the level rise to 13, beyond the level at which the effect stops growing,
    // so the cap can be told from the end of the curve.
    for (int level = 1; level <= 12; ++level)
        curve += fmt::format(R"({}{{"X":{},"Value":10}})", level == 1 ? "" : ",", level);
    ASSERT_TRUE(Load(kIngredients, kObstacles, (R"({"PrecomputedValues":[)" + curve + "]}").c_str()));
    EXPECT_EQ(manager->GetIngredientEffectValue("bun", 0, 20, 5), 20.0f) << "level 1";
    // The strength is the base plus one increment for each level above the first. Experience of 25
    // pays for two levels, so level 3 gives 20 + 2 * 5 = 30.
    EXPECT_EQ(manager->GetIngredientEffectValue("bun", 25, 20, 5), 30.0f) << "level 3";
    EXPECT_EQ(manager->GetIngredientEffectValue("bun", 95, 20, 5), 65.0f) << "level 10";
    // 500 pays for the whole curve, and level 13 would give 80, but growth stops at level 10 with
    // 20 + 9 * 5 = 65.
    EXPECT_EQ(manager->GetIngredientEffectValue("bun", 500, 20, 5), 65.0f) << "past the cap";
    // Without an experience argument the player's own is used. An ingredient not owned has level
    // 0, so the same sum takes one increment away: 20 - 5 = 15.
    EXPECT_EQ(manager->GetIngredientEffectValue("bun", 20, 5), 15.0f) << "not owned: level 0";
    Own({{"bun", 45}});
    EXPECT_EQ(manager->GetIngredientEffectValue("bun", 20, 5), 40.0f) << "the player's level 5";
}

TEST_F(IngredientManagerTest, CompletionIsTheShareOfTheCatalogOwned)
{
    ASSERT_TRUE(Load());
    // Nothing has been given to the player yet at this point.
    EXPECT_EQ(manager->GetCompletion(), 0.0f);
    Own({{"bun", 10}, {"oat", 10}, {"rock", 10}});
    EXPECT_FLOAT_EQ(manager->GetCompletion(), 2.0f / 3.0f) << "an obstacle owned counts for nothing";

    // Starts over, so that the second load does not meet the first manager or the collection from
    // above.
    boot.Boot();
    ASSERT_TRUE(Load(R"({"Ingredients": []})"));
    // An empty catalog gives 0 instead of a division by zero.
    EXPECT_EQ(manager->GetCompletion(), 0.0f);
}

TEST_F(IngredientManagerTest, AnUnusableFileAddsNothingAndTheOthersAreStillRead)
{
    // Capturing starts before the load, since the message is written during it.
    LogCapture log;
    EXPECT_FALSE(Load(R"({"Ingredients": [{"id": "bun", "effect": ""}, {"id": "oat"}]})"))
        << "the second ingredient lacks its effect";
    // One bad entry rejects the whole file: bun is well formed here but is not kept either.
    EXPECT_TRUE(manager->AllIngredients().empty());
    EXPECT_EQ(manager->AllObstacles().size(), 2u);
    EXPECT_EQ(manager->IngredientLevelCurve().MathExpression.PrecomputedValues.size(), 3u);
    EXPECT_TRUE(log.Contains("Data/ingredients cannot be used"));

    boot.Boot();
    // Load reports false as soon as one file fails, yet the ingredients are there. A false result
    // therefore does not mean an empty manager.
    EXPECT_FALSE(Load(kIngredients, kObstacles, "not json"));
    EXPECT_EQ(manager->AllIngredients().size(), 3u);
    EXPECT_TRUE(manager->IngredientLevelCurve().MathExpression.PrecomputedValues.empty());
    EXPECT_EQ(manager->GetIngredientLevel("bun", 0), 1) << "without a curve every ingredient is at its top";
}

TEST_F(IngredientManagerTest, PicturesAndColoursComeFromTheSceneLaterEntriesWinning)
{
    ASSERT_TRUE(Load());
    auto cereal = std::make_shared<engine::Sprite>();
    auto late = std::make_shared<engine::Sprite>();
    // Both entries are for the same type and differ in sprite and colour, so the checks show that
    // the later one replaces the earlier one in both.
    manager->SetIngredientTypeDatas(
        {{IngredientType::CEREAL, cereal, {1, 0, 0, 1}}, {IngredientType::CEREAL, late, {0, 1, 0, 1}}});
    manager->SetIngredientRarityDatas({{Rarity::RARE, nullptr}});
    // The entries run from the highest level down, and the order matters: the first one whose
    // level is at or below the asked one is taken. Level 5 stops at the entry for 3, and level 2
    // passes it and takes the one for 1. With the entries reversed, level 5 would also take the
    // one for 1.
    manager->SetLevelColorData({{{{0, 0, 1, 1}, 3}, {{1, 1, 0, 1}, 1}}});
    // The display data is set before this frame and read after it.
    boot.host->Frame();
    EXPECT_EQ(manager->GetSpriteForIngredientType(IngredientType::CEREAL), late);
    EXPECT_EQ(manager->GetColorForIngredientType(IngredientType::CEREAL), glm::vec4(0, 1, 0, 1));
    // A type without an entry has no sprite but a usable colour, white, so a caller has to check
    // the picture and not the colour.
    EXPECT_EQ(manager->GetSpriteForIngredientType(IngredientType::MEAT), nullptr);
    EXPECT_EQ(manager->GetColorForIngredientType(IngredientType::MEAT), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(manager->GetTextureForRarity(Rarity::COMMON), nullptr);
    EXPECT_EQ(manager->GetColorForLevel(5), glm::vec4(0, 0, 1, 1)) << "the first entry at or below";
    EXPECT_EQ(manager->GetColorForLevel(2), glm::vec4(1, 1, 0, 1));
    // Below every entry the colour falls back to grey.
    EXPECT_EQ(manager->GetColorForLevel(0), glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

} // namespace
