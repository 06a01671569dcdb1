/*
 * Covers the two ways into the content files: Parse turns text into a typed record and hands back
 * a problem, while Read finds the file belonging to the type, and logs the problem as one error
 * line. Both give none instead of a partly filled record. The last test runs Read over the shipped
 * files.
 */
#include "foundation/content/ContentFile.h"

#include "foundation/content/FileRecords.h"
#include "support/LogCapture.h"
#include "support/PackedFolder.h"

#include <gtest/gtest.h>
#include <string>

using namespace morsel;
using testing_support::LogCapture;
using testing_support::PackedFolder;

namespace {

TEST(ContentFileTest, RecordsAreReadFieldForFieldInFileOrder)
{
    std::string problem;
    // The fallback to an empty record lets the size check below fail with the problem text instead
    // of reading an empty optional. The unknown key in the first record must be ignored.
    const ClientsJSON file = ContentFile::Parse<ClientsJSON>(
                                 R"({"Clients": [
              {"id": "hen", "hunger": 4.5, "attackCountdown": 5, "ingredientsPerRequest": 2,
               "appearanceRate": 0.7, "cardDropRate": 0.12, "diamondDropRate": 0.06,
               "diamondDropValueMin": 1, "diamondDropValueMax": 4, "coinDropValueMin": 30,
               "coinDropValueMax": 51, "effects": "", "effectsParameter": "rock",
               "cardEffect": "IncreaseTurns", "cardValue": 1, "unknownKey": [1]},
              {"id": "owl"}]})",
                                 problem)
                                 .value_or(ClientsJSON{});
    ASSERT_EQ(file.Clients.size(), 2u) << problem;
    const ClientJSON& hen = file.Clients[0];
    EXPECT_EQ(hen.id, "hen");
    EXPECT_EQ(hen.hunger, 4.5f);
    EXPECT_EQ(hen.attackCountdown, 5);
    EXPECT_EQ(hen.appearanceRate, 0.7f);
    EXPECT_EQ(hen.coinDropValueMax, 51);
    // Present but empty stays an optional that holds "", in contrast to the second record, which
    // has no such key.
    EXPECT_EQ(hen.effects, std::optional<std::string>(""));
    EXPECT_EQ(hen.effectsParameter, "rock");
    EXPECT_EQ(hen.cardValue, 1.0f);
    const ClientJSON& owl = file.Clients[1];
    EXPECT_EQ(owl.id, "owl");
    EXPECT_EQ(owl.hunger, 0.0f);
    EXPECT_EQ(owl.effects, std::nullopt) << "an absent attack list is not an empty one";
}

TEST(ContentFileTest, AnUnusableFileIsNoneWithOneLineNamingItAndTheReason)
{
    // The cases move inwards: file, syntax, root, member, array item, field. Indices count from
    // zero, so the second level without ingredientTypes is Levels[1]. The first level of that case
    // has no maxTurns and draws no complaint, so that field may be absent.
    const struct
    {
        const char* text; // none: the file is missing
        const char* line;
    } cases[] = {
        {nullptr, "Data/levels cannot be used: the file is missing"},
        {R"({"Levels": [)", "Data/levels cannot be used: not JSON"},
        {R"([])", "Data/levels cannot be used: not a JSON object"},
        {R"({"levels": []})", "Data/levels cannot be used: Levels is missing"},
        {R"({"Levels": {}})", "Data/levels cannot be used: Levels is not an array"},
        {R"({"Levels": ["01_01"]})", "Data/levels cannot be used: Levels[0] is not an object"},
        {R"({"Levels": [{"clientIds": "", "ingredientTypes": "", "maxTurns": "26"}]})",
         "Data/levels cannot be used: Levels[0].maxTurns is not a 32-bit integer"},
        {R"({"Levels": [{"clientIds": "a", "ingredientTypes": ""}, {"clientIds": "a"}]})",
         "Data/levels cannot be used: Levels[1].ingredientTypes is missing"},
    };
    for (const auto& c : cases) {
        // Read takes no path; it finds the file through this folder, which therefore has to live
        // until the end of the loop body. The first case relies on nothing being written to it.
        const PackedFolder folder = PackedFolder::Empty("content_file");
        if (c.text)
            folder.Write("Data/levels.json", c.text);
        // Created after the folder is filled, so the single expected line belongs to the read
        // alone.
        LogCapture log;
        EXPECT_EQ(ContentFile::Read<LevelsJSON>(), std::nullopt) << c.line;
        // Has to stop the test on a mismatch, as the next lines index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    }
}

// What counts is that the key is there, not that it has text: an effect of "" passes, while the
// rock without an effect is refused.
TEST(ContentFileTest, RequiredStringsMayBeEmptyButNotAbsent)
{
    std::string problem;
    EXPECT_TRUE(
        ContentFile::Parse<IngredientsJSON>(R"({"Ingredients": [{"id": "bread", "effect": ""}]})", problem));
    EXPECT_FALSE(ContentFile::Parse<ObstaclesJSON>(R"({"Obstacles": [{"id": "rock"}]})", problem));
    EXPECT_EQ(problem, "Obstacles[0].effect is missing");
    EXPECT_TRUE(
        ContentFile::Parse<LevelsJSON>(R"({"Levels": [{"ingredientTypes": "", "clientIds": ""}]})", problem))
        << "bossIds may be absent";
}

TEST(ContentFileTest, EveryShippedFileIsUsable)
{
    const PackedFolder folder = PackedFolder::Shipped();
    LogCapture log;
    // An unusable file falls back to an empty record, so the same expectation catches a file that
    // cannot be read and one without entries.
    EXPECT_FALSE(ContentFile::Read<ClientsJSON>().value_or(ClientsJSON{}).Clients.empty());
    EXPECT_FALSE(ContentFile::Read<IngredientsJSON>().value_or(IngredientsJSON{}).Ingredients.empty());
    EXPECT_FALSE(ContentFile::Read<ObstaclesJSON>().value_or(ObstaclesJSON{}).Obstacles.empty());
    EXPECT_FALSE(ContentFile::Read<WorldsJSON>().value_or(WorldsJSON{}).Worlds.empty());
    EXPECT_FALSE(ContentFile::Read<LevelsJSON>().value_or(LevelsJSON{}).Levels.empty());
    EXPECT_FALSE(ContentFile::Read<RewardsJSON>().value_or(RewardsJSON{}).Rewards.empty());
    EXPECT_FALSE(ContentFile::Read<MissionsJSON>().value_or(MissionsJSON{}).Missions.empty());
    EXPECT_FALSE(ContentFile::Read<ProfilesJSON>().value_or(ProfilesJSON{}).Profiles.empty());
    const LevelCurveJSON curve = ContentFile::Read<LevelCurveJSON>().value_or(LevelCurveJSON{});
    ASSERT_FALSE(curve.PrecomputedValues.empty());
    EXPECT_EQ(curve.PrecomputedValues[0].X, 1);
    EXPECT_GT(curve.PrecomputedValues[0].Value, 10.0f);
    // One capture spans all nine reads, so an error from any of them shows here.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

} // namespace
