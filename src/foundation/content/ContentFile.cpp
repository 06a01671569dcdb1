/*
 * Turns the packed JSON content files into vectors of plain records. Read fetches the text by the
 * file type's FILE_NAME and hands it to Parse, which walks the one array named by the type's Shape
 * and lets the ReadRecord overload for the element type fill each new record. Problems gather in
 * the JsonReader and are asked for once, after the walk, so a file yields its whole list or
 * nothing. Values are stored as written: enum names and comma lists are still plain strings at
 * this stage.
 */
#include "foundation/content/ContentFile.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/JsonReader.h"

namespace morsel {
namespace {

void ReadRecord(JsonReader& record, ClientJSON& client)
{
    record.Read("id", client.id);
    record.Read("hunger", client.hunger);
    record.Read("attackCountdown", client.attackCountdown);
    record.Read("ingredientsPerRequest", client.ingredientsPerRequest);
    record.Read("appearanceRate", client.appearanceRate);
    record.Read("cardDropRate", client.cardDropRate);
    record.Read("diamondDropRate", client.diamondDropRate);
    record.Read("diamondDropValueMin", client.diamondDropValueMin);
    record.Read("diamondDropValueMax", client.diamondDropValueMax);
    record.Read("coinDropValueMin", client.coinDropValueMin);
    record.Read("coinDropValueMax", client.coinDropValueMax);
    // An optional, unlike the strings around it: a client without the member keeps nullopt, which
    // stays distinct from an empty list of attacks.
    record.Read("effects", client.effects);
    record.Read("effectsParameter", client.effectsParameter);
    record.Read("cardEffect", client.cardEffect);
    record.Read("cardValue", client.cardValue);
}

// Serves two files, since IngredientsJSON and ObstaclesJSON both hold IngredientJSON; a change
// here alters how obstacles load too.
void ReadRecord(JsonReader& record, IngredientJSON& ingredient)
{
    record.Read("id", ingredient.id);
    record.Read("type", ingredient.type);
    record.Read("unlocked", ingredient.unlocked);
    // Read leaves an absent member at its default, so without Require a record lacking effect
    // would look the same as one whose effect is empty. With it the first makes the whole file
    // unusable and the second loads.
    record.Require("effect");
    record.Read("effect", ingredient.effect);
    record.Read("effectValue", ingredient.effectValue);
    record.Read("effectIncrement", ingredient.effectIncrement);
    record.Read("rarity", ingredient.rarity);
}

void ReadRecord(JsonReader& record, LevelJSON& level)
{
    record.Read("worldId", level.worldId);
    record.Read("id", level.id);
    record.Read("name", level.name);
    // Required for the same reason as an ingredient's effect, as is clientIds below. bossIds is
    // only read, so a level without it simply has an empty string.
    record.Require("ingredientTypes");
    record.Read("ingredientTypes", level.ingredientTypes);
    record.Require("clientIds");
    record.Read("clientIds", level.clientIds);
    record.Read("bossIds", level.bossIds);
    record.Read("maxTurns", level.maxTurns);
    record.Read("clientsToSatisfy", level.clientsToSatisfy);
    record.Read("visibleClients", level.visibleClients);
}

void ReadRecord(JsonReader& record, WorldJSON& world)
{
    record.Read("id", world.id);
    record.Read("name", world.name);
    record.Read("rewards", world.rewards);
    record.Read("ingredientRewards", world.ingredientRewards);
    record.Read("effect", world.effect);
    record.Read("xpMultiplier", world.xpMultiplier);
}

void ReadRecord(JsonReader& record, RewardJSON& reward)
{
    record.Read("id", reward.id);
    record.Read("rewardType", reward.rewardType);
    record.Read("amount", reward.amount);
}

void ReadRecord(JsonReader& record, MissionJSON& mission)
{
    record.Read("id", mission.id);
    record.Read("missionType", mission.missionType);
    record.Read("amountMin", mission.amountMin);
    record.Read("amountMax", mission.amountMax);
    record.Read("rewardType", mission.rewardType);
    record.Read("rewardAmount", mission.rewardAmount);
}

void ReadRecord(JsonReader& record, ProfileJSON& profile)
{
    record.Read("id", profile.id);
    record.Read("currencyType", profile.currencyType);
    record.Read("cost", profile.cost);
    record.Read("unlocked", profile.unlocked);
}

void ReadRecord(JsonReader& record, MathFixedValue& point)
{
    record.Read("X", point.X);
    record.Read("Value", point.Value);
}

// The one member of each file and the list it fills.
template <typename File> struct Shape;
// The primary template has no body, so parsing a file type that lacks a specialization fails to
// compile instead of failing at run time.
template <> struct Shape<ClientsJSON>
{
    static constexpr std::string_view KEY = "Clients";
    static auto& Records(ClientsJSON& file) { return file.Clients; }
};
template <> struct Shape<IngredientsJSON>
{
    static constexpr std::string_view KEY = "Ingredients";
    static auto& Records(IngredientsJSON& file) { return file.Ingredients; }
};
template <> struct Shape<ObstaclesJSON>
{
    static constexpr std::string_view KEY = "Obstacles";
    static auto& Records(ObstaclesJSON& file) { return file.Obstacles; }
};
template <> struct Shape<WorldsJSON>
{
    static constexpr std::string_view KEY = "Worlds";
    static auto& Records(WorldsJSON& file) { return file.Worlds; }
};
template <> struct Shape<LevelsJSON>
{
    static constexpr std::string_view KEY = "Levels";
    static auto& Records(LevelsJSON& file) { return file.Levels; }
};
template <> struct Shape<RewardsJSON>
{
    static constexpr std::string_view KEY = "Rewards";
    static auto& Records(RewardsJSON& file) { return file.Rewards; }
};
template <> struct Shape<MissionsJSON>
{
    static constexpr std::string_view KEY = "Missions";
    static auto& Records(MissionsJSON& file) { return file.Missions; }
};
template <> struct Shape<ProfilesJSON>
{
    static constexpr std::string_view KEY = "Profiles";
    static auto& Records(ProfilesJSON& file) { return file.Profiles; }
};
// The array is not named after its file here: Data/LevelCurve keeps its points under
// PrecomputedValues, and they go to the overload that reads X and Value.
template <> struct Shape<LevelCurveJSON>
{
    static constexpr std::string_view KEY = "PrecomputedValues";
    static auto& Records(LevelCurveJSON& file) { return file.PrecomputedValues; }
};

} // namespace

template <typename File> std::optional<File> ContentFile::Parse(std::string_view text, std::string& problem)
{
    JsonReader reader(text);
    // Makes a missing array a problem, so that such a file is refused rather than read as one with
    // no records.
    reader.Require(Shape<File>::KEY);
    File file;
    auto& records = Shape<File>::Records(file);
    // emplace_back adds a record with default fields and returns a reference to it, whose type
    // selects the overload. The next emplace_back may move the vector's storage, so ReadRecord
    // must not keep the reference after it returns.
    reader.ReadEach(Shape<File>::KEY,
                    [&records](JsonReader& item) { ReadRecord(item, records.emplace_back()); });
    // Records filled before the problem are dropped along with file. The caller's string is
    // written only on this path and is left untouched on success.
    if (!reader.Ok()) {
        problem = reader.Problem();
        return std::nullopt;
    }
    return file;
}

template <typename File> std::optional<File> ContentFile::Read()
{
    const engine::PackedResources* resources = engine::PackedResources::Current();
    // Having no current resources and finding no text both give an empty optional, so they end in
    // the same error line.
    const auto text = resources ? resources->ReadText(File::FILE_NAME) : std::nullopt;
    if (!text) {
        engine::Log::Error("{} cannot be used: the file is missing", File::FILE_NAME);
        return std::nullopt;
    }
    std::string problem;
    // Parse does not log, so a text that fails is reported once, below, where the file name is
    // known.
    auto file = Parse<File>(*text, problem);
    if (!file)
        engine::Log::Error("{} cannot be used: {}", File::FILE_NAME, problem);
    return file;
}

// The templates are defined in this source file, so other sources can link only to the
// instantiations listed below. A new file type needs a Shape, a ReadRecord for its element type
// and a line in this list.
#define MORSEL_CONTENT_FILE(File)                                                                            \
    template std::optional<File> ContentFile::Read<File>();                                                  \
    template std::optional<File> ContentFile::Parse<File>(std::string_view, std::string&);
MORSEL_CONTENT_FILE(ClientsJSON)
MORSEL_CONTENT_FILE(IngredientsJSON)
MORSEL_CONTENT_FILE(ObstaclesJSON)
MORSEL_CONTENT_FILE(WorldsJSON)
MORSEL_CONTENT_FILE(LevelsJSON)
MORSEL_CONTENT_FILE(RewardsJSON)
MORSEL_CONTENT_FILE(MissionsJSON)
MORSEL_CONTENT_FILE(ProfilesJSON)
MORSEL_CONTENT_FILE(LevelCurveJSON)
#undef MORSEL_CONTENT_FILE

} // namespace morsel
