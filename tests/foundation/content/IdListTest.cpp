/*
 * Covers the id tables from lookup to loading: Exists compares whole entries, ParseIds accepts or
 * rejects the JSON text, and Load fetches the table of a given kind from the packed resources. A
 * missing table and a malformed one both load as none, but only the malformed one is logged.
 */
#include "foundation/content/IdList.h"

#include "engine/assets/PackedResources.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace morsel;

namespace {

using Ids = std::vector<std::string>;

TEST(IdListTest, AnIdExistsOnlyWhenAnEntryIsExactlyIt)
{
    const IdList views(Ids{"home", "game", "level_selection"});
    EXPECT_TRUE(views.Exists("game"));
    EXPECT_TRUE(views.Exists("level_selection"));
    EXPECT_FALSE(views.Exists("Game"));
    EXPECT_FALSE(views.Exists("gam"));
    EXPECT_FALSE(views.Exists(""));
    EXPECT_FALSE(IdList().Exists("home"));
}

TEST(IdListTest, ATableIsAnObjectWithAListOfStringsUnderIds)
{
    EXPECT_EQ(IdList::ParseIds(R"({"Ids": ["b", "a", "b"]})"), (Ids{"b", "a", "b"}))
        << "order and repeats kept";
    EXPECT_EQ(IdList::ParseIds(R"({"Ids": []})"), Ids{});
    // The key is case-sensitive, and one item that is no string rejects the whole table. An empty
    // list, by contrast, is a valid table.
    for (const char* malformed :
         {"", "not json", "[]", R"({"ids": ["a"]})", R"({"Ids": "a"})", R"({"Ids": ["a", 3]})"})
        EXPECT_EQ(IdList::ParseIds(malformed), std::nullopt) << malformed;
    EXPECT_EQ(IdList::FromJson<ViewIds>(R"({"Ids": ["home"]})").value_or(ViewIds()).Ids(), Ids{"home"});
}

TEST(IdListFilesTest, EveryKindLoadsTheShippedTableOfItsName)
{
    const engine::PackedResources resources(MORSEL_TEST_ASSETS);
    testing_support::LogCapture log;
    EXPECT_TRUE(IdList::Load<ViewIds>().value_or(ViewIds()).Exists("loading"));
    EXPECT_TRUE(IdList::Load<SoundIds>().value_or(SoundIds()).Exists("sfx_button"));
    EXPECT_TRUE(IdList::Load<ParticleIds>().value_or(ParticleIds()).Exists("client_poof"));
    EXPECT_TRUE(IdList::Load<PoolIds>().value_or(PoolIds()).Exists("grid_cell"));
    // A default SoundGroupIds already holds the three names, so the fallback is an explicitly
    // empty list; otherwise a failed load would compare the defaults with themselves and pass.
    EXPECT_EQ(IdList::Load<SoundGroupIds>().value_or(SoundGroupIds(Ids{})).Ids(), SoundGroupIds().Ids());
    EXPECT_EQ(SoundGroupIds().Ids(), (Ids{"Music", "Effects", "Voices"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(IdListFilesTest, AMissingTableIsNoneAndAMalformedOneIsReported)
{
    const auto folder = std::filesystem::path(::testing::TempDir()) / "id_tables";
    std::filesystem::create_directories(folder / "Ids");
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before it is read.
    std::ofstream(folder / "Ids" / "ViewIds.json") << R"({"Ids": ["home",)";
    // The folder has a fixed name and can outlast a run, so a leftover table is removed first.
    std::filesystem::remove(folder / "Ids" / "PoolIds.json");
    const engine::PackedResources resources(folder);

    testing_support::LogCapture log;
    EXPECT_EQ(IdList::Load<PoolIds>(), std::nullopt);
    // Has to be checked before the malformed table is loaded, since that load adds a line.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(IdList::Load<ViewIds>(), std::nullopt);
    EXPECT_TRUE(log.Contains("Ids/ViewIds is not an id table"));
}

} // namespace
