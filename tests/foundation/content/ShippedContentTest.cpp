/*
 * Loads the shipped data, texts, pictures and sounds, and checks them against each other. Tests
 * gather what they find in a list and compare it with an empty one at the end, so a single run
 * names every culprit. The base fixture loads the texts and then the managers; the fixture derived
 * from it also reads the sheets as raw rows, to see every language at once. Content is looked at
 * both through the managers, as the game builds it, and as raw records, because parsing turns a
 * misspelt name into a default that no longer shows the mistake.
 */
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/CsvReader.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "foundation/content/AddressableTypeUtils.h"
#include "foundation/content/CardEffectsUtils.h"
#include "foundation/content/CommaList.h"
#include "foundation/content/Constants.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/IdList.h"
#include "foundation/content/IngredientEffectTypeUtils.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/MissionTypeUtils.h"
#include "foundation/content/RarityUtils.h"
#include "foundation/content/RewardTypeUtils.h"
#include "foundation/content/TestAssets.h"
#include "foundation/content/WorldData.h"
#include "foundation/content/WorldEffectUtils.h"
#include "play/ClientEffect.h"
#include "play/ClientEffects.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/MissionManager.h"
#include "progress/ProfileManager.h"
#include "progress/RewardManager.h"
#include "scene/Sounds.h"
#include "scene/TutorialSteps.h"
#include "support/PackedFolder.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::PackedFolder;

namespace {

// What is wrong, one line per culprit, so that a failure names each of them.
using Culprits = std::vector<std::string>;

// A failed read is recorded as a test failure and then replaced by an empty File, so callers
// always get a value they can walk through.
template <typename File> File Read()
{
    auto file = ContentFile::Read<File>();
    EXPECT_TRUE(file) << File::FILE_NAME;
    return file.value_or(File{});
}

// The ids that appear more than once in a catalog.
template <typename Records>
void AddDuplicates(Culprits& culprits, std::string_view what, const Records& records)
{
    // The first sight of an id is silent and each later one adds a line, so an id listed three
    // times is reported twice.
    std::set<std::string> seen;
    for (const auto& record : records)
        if (!seen.insert(record.id).second)
            culprits.push_back(fmt::format("{} {} is listed twice", what, record.id));
}

// The shipped content loaded by the game's own loaders in the order of the start-up, with
// the text sheets of every language.
struct ShippedContentTest : ::testing::Test
{
    // Members are initialized from top to bottom before the constructor body runs, so their order
    // matters: the folder precedes everything that reads files, and the scene precedes the
    // managers, which are references to components added to it.
    PackedFolder folder = PackedFolder::Shipped();
    engine::Scene scene;
    ClientManager& clients = Add<ClientManager>("clients");
    IngredientManager& ingredients = Add<IngredientManager>("ingredients");
    RewardManager& rewards = Add<RewardManager>("rewards");
    LevelManager& levels = Add<LevelManager>("levels");
    MissionManager& missions = Add<MissionManager>("missions");
    ProfileManager& profiles = Add<ProfileManager>("profiles");
    // Kept beside the managers because these records still hold their strings as written, such as
    // comma-separated ids and attack names.
    ClientsJSON clientFile = Read<ClientsJSON>();
    LevelsJSON levelFile = Read<LevelsJSON>();

    ShippedContentTest()
    {
        // The start-up reads the texts first: records take their names from them.
        auto& texts = engine::Localization::Current();
        EXPECT_TRUE(texts.LoadSheet(TestAsset("Texts/Interface.csv").string()));
        EXPECT_TRUE(texts.LoadSheet(TestAsset("Texts/Content.csv").string()));
        // All managers have been added by the time the first one loads. These are EXPECT and not
        // ASSERT because ASSERT returns from the function, which a constructor does not allow; a
        // failed load is reported and the rest still run.
        EXPECT_TRUE(clients.Load());
        EXPECT_TRUE(ingredients.Load());
        EXPECT_TRUE(rewards.Load());
        EXPECT_TRUE(levels.Load());
        EXPECT_TRUE(missions.Load());
        EXPECT_TRUE(profiles.Load());
    }

    // Gives each manager an object of its own in the scene and returns a reference that is valid
    // only as long as that component lives.
    template <typename Manager> Manager& Add(const char* name)
    {
        return scene.CreateObject(name).AddComponent<Manager>();
    }

    // Searches the list one by one and returns null for an unknown id, which callers take to mean
    // that there is no such reward.
    std::shared_ptr<const RewardData> Reward(std::string_view id) const
    {
        for (const auto& reward : rewards.AllRewards())
            if (reward->Id == id)
                return reward;
        return nullptr;
    }
};

TEST_F(ShippedContentTest, EveryIdResolvesToARecord)
{
    Culprits culprits;
    // Duplicates are looked for in the raw files, before any manager has had a chance to merge or
    // drop records.
    AddDuplicates(culprits, "client", clientFile.Clients);
    AddDuplicates(culprits, "ingredient", Read<IngredientsJSON>().Ingredients);
    AddDuplicates(culprits, "obstacle", Read<ObstaclesJSON>().Obstacles);
    AddDuplicates(culprits, "level", levelFile.Levels);
    AddDuplicates(culprits, "world", Read<WorldsJSON>().Worlds);
    AddDuplicates(culprits, "reward", Read<RewardsJSON>().Rewards);
    AddDuplicates(culprits, "mission", Read<MissionsJSON>().Missions);
    AddDuplicates(culprits, "profile", Read<ProfilesJSON>().Profiles);

    // Filled while the worlds are walked and read by the level loop below, so the worlds have to
    // come first.
    std::set<std::string> worldIds;
    for (const auto& world : levels.Worlds()) {
        worldIds.insert(world->Id);
        for (const std::string& reward : world->Rewards)
            if (!Reward(reward))
                culprits.push_back(fmt::format("world {} rewards {}, which is no reward", world->Id, reward));
        for (const std::string& ingredient : world->IngredientRewards)
            if (!ingredients.GetIngredientForId(ingredient))
                culprits.push_back(
                    fmt::format("world {} rewards {}, which is no ingredient", world->Id, ingredient));
    }
    for (const LevelJSON& level : levelFile.Levels) {
        if (!worldIds.contains(level.worldId))
            culprits.push_back(fmt::format("level {} is in {}, which is no world", level.id, level.worldId));
        // Emptiness is tested before the bosses are appended, so a level with bosses but no
        // ordinary client is still reported. After that, both kinds are looked up in the same
        // client catalog.
        auto ids = CommaList::Split(level.clientIds);
        if (ids.empty())
            culprits.push_back(fmt::format("level {} has no client", level.id));
        for (const std::string& boss : CommaList::Split(level.bossIds))
            ids.push_back(boss);
        for (const std::string& id : ids)
            if (!clients.GetClient(id))
                culprits.push_back(fmt::format("level {} seats {}, who is no client", level.id, id));
    }
    // The loop above follows the level file, while the tutorial level comes from LevelData itself,
    // so its single client is checked here by count.
    if (LevelData::GetLevelTutorial()->Clients.size() != 1)
        culprits.push_back("the first-run level's client 02_01_mouse is missing");
    // An empty catalog would let the loops above pass with nothing to look at, so it counts as a
    // culprit too.
    if (levels.Worlds().empty() || missions.AllMissions().empty() || profiles.AllProfiles().empty() ||
        ingredients.IngredientLevelCurve().MathExpression.PrecomputedValues.empty())
        culprits.push_back("a catalog is empty");
    EXPECT_EQ(culprits, Culprits{});
}

// A field of the content that names enumeration members, and whether a string is one.
struct EnumField
{
    std::string file;
    std::string root;
    std::string field;
    // Has to accept a correct name even when its value equals the parser's default, so comparing
    // with the default is not enough for every field.
    std::function<bool(std::string_view)> known;
    bool list = false;       // a comma-separated list of names
    bool mayBeEmpty = false; // empty means "none" there
};

TEST_F(ShippedContentTest, EveryEnumerationAndAttackNameParses)
{
    // Misspelt members would silently give the defaults, and misspelt attacks nothing.
    const auto ingredientType = [](std::string_view t) {
        return IngredientTypeUtils::GetType(t) != IngredientType::NONE;
    };
    // "Common" parses to the same value as an unknown text, so it is let in by its spelling.
    // "Rare" passes because it differs from COMMON; "rare" parses to COMMON, is not spelt
    // "Common", and is reported.
    const auto rarity = [](std::string_view t) {
        return t == "Common" || RarityUtils::GetRarity(t) != Rarity::COMMON;
    };
    const auto effect = [](std::string_view t) {
        return IngredientEffectTypeUtils::GetEffect(t) != IngredientEffectType::NONE;
    };
    // The same holds for coins: "CurrencyCoin" passes by spelling and "CurrencyEnergy" by value,
    // while any other text gives COIN and fails.
    const auto rewardCurrency = [](std::string_view t) {
        return t == "CurrencyCoin" || RewardTypeUtils::GetRewardCurrency(t) != CurrencyType::COIN;
    };
    const std::vector<EnumField> fields{
        {"ingredients", "Ingredients", "type", ingredientType},
        {"ingredients", "Ingredients", "effect", effect},
        {"ingredients", "Ingredients", "rarity", rarity},
        {"obstacles", "Obstacles", "type", ingredientType, false, true},
        {"obstacles", "Obstacles", "effect", effect},
        {"obstacles", "Obstacles", "rarity", rarity},
        {"clients", "Clients", "cardEffect",
         [](std::string_view t) { return CardEffectsUtils::GetEffect(t) != CardEffect::NONE; }},
        {"levels", "Levels", "ingredientTypes", ingredientType, true},
        {"missions", "Missions", "missionType",
         [](std::string_view t) { return MissionTypeUtils::GetType(t) != MissionType::NONE; }},
        {"missions", "Missions", "rewardType", rewardCurrency},
        {"rewards", "Rewards", "rewardType",
         [&](std::string_view t) {
             // Upgrades fail the first half, since their currency reads as COIN, and pass the
             // second by their type. An unknown text such as "Gems" gives a coin reward of type
             // CURRENCY and fails both.
             return rewardCurrency(t) || RewardTypeUtils::GetReward(t).type != RewardType::CURRENCY;
         }},
        {"profiles", "Profiles", "currencyType",
         [](std::string_view t) { return CurrencyTypeUtils::GetCurrencyType(t) != CurrencyType::NONE; },
         false, true},
        {"worlds", "Worlds", "effect",
         [](std::string_view t) { return WorldEffectUtils::GetEffect(t) != WorldEffect::NONE; }, false, true},
    };

    Culprits culprits;
    for (const auto& field : fields) {
        // Read as plain JSON and not through the record types, so that one loop can reach any
        // field by its name.
        const auto document = nlohmann::json::parse(ReadTestAsset("Data/" + field.file + ".json"));
        for (const auto& record : document.at(field.root)) {
            // An absent field reads as empty text. It is skipped only where empty is allowed; for
            // the other single-name fields it goes on to the predicate and is reported.
            const std::string text = record.value(field.field, "");
            if (text.empty() && field.mayBeEmpty)
                continue;
            // A single name is wrapped in a list of one, so both forms share the loop below.
            const auto items = field.list ? CommaList::Split(text) : std::vector<std::string>{text};
            for (const auto& item : items)
                if (!field.known(item))
                    culprits.push_back(fmt::format("{} {}.{}: \"{}\"", field.file, record.value("id", "?"),
                                                   field.field, item));
        }
    }

    for (const ClientJSON& client : clientFile.Clients) {
        for (const std::string& attack : CommaList::Split(client.effects.value_or(""))) {
            // All attacks of a client share its one effectsParameter. For names that start with
            // "Obstacle" it must also be the id of an obstacle, which is looked up only once the
            // attack itself has parsed, so an attack adds at most one line.
            if (!ClientEffect::GetEffect(attack, client.effectsParameter))
                culprits.push_back(fmt::format("client {}: attack \"{}\" with \"{}\" gives nothing",
                                               client.id, attack, client.effectsParameter));
            else if (attack.starts_with("Obstacle") && !ingredients.GetObstacleForId(client.effectsParameter))
                culprits.push_back(fmt::format("client {} throws \"{}\", which is no obstacle", client.id,
                                               client.effectsParameter));
        }
        // Coins need a minimum strictly below the maximum, so 3 to 3 is reported. Diamonds may
        // have equal ends, so 0 to 0 passes and only a reversed range is reported.
        if (client.coinDropValueMin >= client.coinDropValueMax ||
            client.diamondDropValueMin > client.diamondDropValueMax)
            culprits.push_back(fmt::format("client {} drops from an empty range", client.id));
    }
    // Equal ends count as empty here as well: 5 to 11 passes, 5 to 5 does not.
    for (const auto& mission : missions.AllMissions())
        if (mission->AmountRange.min >= mission->AmountRange.max)
            culprits.push_back(fmt::format("mission {} draws from an empty range", mission->Id));
    EXPECT_EQ(culprits, Culprits{});
}

TEST_F(ShippedContentTest, EveryPictureAndSoundIsThere)
{
    Culprits culprits;
    // The address is the type's prefix, the id and ".png", so an id must match its file name. Only
    // the presence of the file is checked, not whether it can be decoded.
    const auto picture = [&culprits](AddressableType type, const std::string& id) {
        const std::string address = std::string(AddressableTypeUtils::GetAddress(type)) + id + ".png";
        if (!std::filesystem::is_regular_file(TestAsset(address)))
            culprits.push_back("no picture " + address);
    };
    for (const ClientJSON& client : clientFile.Clients)
        picture(AddressableType::CLIENT, client.id);
    for (const auto& ingredient : ingredients.AllIngredients())
        picture(AddressableType::INGREDIENT, ingredient->Id);
    for (const auto& obstacle : ingredients.AllObstacles())
        picture(AddressableType::OBSTACLE, obstacle->Id);
    // A world needs four pictures, all found under the same id but with different prefixes.
    for (const auto& world : levels.Worlds())
        for (const AddressableType type : {AddressableType::WORLD, AddressableType::WORLD_MIN,
                                           AddressableType::LANDSCAPE, AddressableType::WORLD_FRONT})
            picture(type, world->Id);
    for (const auto& reward : rewards.AllRewards())
        picture(AddressableType::REWARD, reward->Id);
    // Currency rewards made in play, small and large.
    for (const CurrencyType currency : {CurrencyType::COIN, CurrencyType::DIAMOND, CurrencyType::ENERGY})
        for (const float amount : {1.0f, 1000.0f})
            picture(AddressableType::REWARD, std::string(CurrencyTypeUtils::GetRewardId(currency, amount)));
    for (const auto& profile : profiles.AllProfiles())
        picture(AddressableType::PROFILE, profile->Id);

    const auto soundIds = IdList::Load<SoundIds>();
    // ASSERT ends the test here, because everything below dereferences the list.
    ASSERT_TRUE(soundIds);
    // The listed ids and the sounds are compared both ways: each id needs a sound with a clip, and
    // each sound needs its id in the list.
    const std::vector<SoundAsset> sounds = SoundList();
    for (const std::string& id : soundIds->Ids()) {
        const auto sound =
            std::find_if(sounds.begin(), sounds.end(), [&id](const SoundAsset& s) { return s.id == id; });
        // The end iterator has to be ruled out before the clip is read through it.
        if (sound == sounds.end())
            culprits.push_back("no sound plays the listed id " + id);
        else if (!sound->clip)
            culprits.push_back("no clip for the sound " + id);
    }
    for (const SoundAsset& sound : sounds)
        if (!soundIds->Exists(sound.id))
            culprits.push_back("the sound " + sound.id + " is not listed, so it never plays");

    EXPECT_EQ(culprits, Culprits{});
}

// The {N} of a text, in order, each once.
std::set<std::string> Placeholders(const std::string& text)
{
    // Takes whatever follows the number up to the closing brace, so {0} and {0:00} both match but
    // count as different placeholders. Braces without a leading digit are ignored.
    static const std::regex placeholder(R"(\{\d+[^}]*\})");
    std::set<std::string> found;
    // The default-constructed iterator named end marks the end of the matches.
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match)
        found.insert(match->str());
    return found;
}

// The highest N of the {N} of a text, or -1.
int HighestPlaceholder(const std::string& text)
{
    int highest = -1;
    // Dropping the brace leaves the digits in front, and stoi stops at the first character that is
    // no digit: "{12:0}" becomes "12:0}" and gives 12. The numbers are compared as ints because
    // the set sorts as text, where "{10}" comes before "{2}".
    for (const std::string& found : Placeholders(text))
        highest = std::max(highest, std::stoi(found.substr(1)));
    return highest;
}

// The rows of the shipped text sheets: key, then one text per language.
struct ShippedSheetsTest : ShippedContentTest
{
    // Taken from the header row without its key column, so index 0 here is index 0 in the texts of
    // a row.
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>> sheet; // by key

    ShippedSheetsTest()
    {
        for (const char* name : {"Texts/Interface.csv", "Texts/Content.csv"}) {
            const auto rows = engine::CsvReader::Parse(ReadTestAsset(name));
            // An empty sheet has no header row to take the languages from.
            if (rows.empty())
                continue;
            // Each sheet replaces the list, so the last one that has rows decides the languages.
            languages.assign(rows.front().begin() + 1, rows.front().end());
            // Starts after the header. Blank rows have no key and are skipped; a key that appears
            // again, even in the other sheet, replaces the earlier texts.
            for (auto row = rows.begin() + 1; row != rows.end(); ++row)
                if (!row->empty())
                    sheet[row->front()].assign(row->begin() + 1, row->end());
        }
    }

    // Every key the content and the enumerations build, with the number of their arguments.
    std::vector<std::pair<std::string, int>> BuiltKeys() const
    {
        // The number is how many arguments the code passes to the text. With 1 the text may use
        // {0} but not {1}; with 0 it may use no placeholder.
        std::vector<std::pair<std::string, int>> keys{{"ClientDetails.Turns", 1}, {"Tutorial", 0}};
        for (const ClientJSON& client : clientFile.Clients) {
            keys.emplace_back("Client.Name." + client.id, 0);
            // A client without attacks needs a description of its own; for the others, the texts
            // of their attacks are required instead.
            if (!client.effects)
                keys.emplace_back("Client.Description." + client.id, 0);
            for (const std::string& attack : CommaList::Split(client.effects.value_or("")))
                keys.emplace_back("ClientEffect." + attack, 0);
        }
        // Walks both catalogs through pointers, which avoids copying them and relies on both
        // getters returning references to the same type.
        for (const auto* catalog : {&ingredients.AllIngredients(), &ingredients.AllObstacles()})
            for (const auto& ingredient : *catalog)
                keys.emplace_back("Ingredient.Name." + ingredient->Id, 0);
        for (const auto& world : levels.Worlds())
            keys.emplace_back("World.Name." + world->Id, 0);
        for (const auto& reward : rewards.AllRewards()) {
            // Two arguments, the icon and the amount, for every reward. A description is asked for
            // only from upgrades, as RewardData gives none to a currency reward.
            keys.emplace_back("Reward.Title." + reward->Id, 2);
            if (reward->Type == RewardType::UPGRADE)
                keys.emplace_back("Reward.Description." + reward->Id, 0);
        }
        for (const auto& mission : missions.AllMissions())
            keys.emplace_back("Mission.Description." + mission->Id, 0);
        // The messages of a step are themselves keys, so they are taken unchanged.
        const auto steps = [&keys](const TutorialPhaseData& phase) {
            for (const TutorialStep& step : phase.Steps)
                for (const std::string& message : step.Messages)
                    keys.emplace_back(message, 0);
        };
        for (const TutorialPhaseData& phase : TutorialPhases())
            steps(phase);
        steps(CongratulationsPhase());
        // This bound and the ones below are written as numbers, so a member added past the end of
        // an enumeration stays unchecked until its loop is extended. Ingredient types start at 0
        // because their NONE is -1.
        for (int i = 0; i <= 4; ++i)
            keys.emplace_back(IngredientTypeUtils::GetNameKey(static_cast<IngredientType>(i)), 0);
        // Here 0 is NONE, and it must have its texts like the other effects.
        for (int i = 0; i <= 19; ++i) {
            const auto effect = static_cast<IngredientEffectType>(i);
            keys.emplace_back(IngredientEffectTypeUtils::GetDescriptionKey(effect), 1); // its value
            keys.emplace_back(IngredientEffectTypeUtils::GetShortDescriptionKey(effect), 0);
        }
        for (int i = 0; i <= 7; ++i) {
            // The 1 is only a sample value. The key and the number of arguments are read from the
            // text that is built, so they follow the code without being repeated here.
            const LocalizedText text = CardEffectsUtils::GetDescriptionText(static_cast<CardEffect>(i), 1);
            keys.emplace_back(text.key, static_cast<int>(text.arguments.size()));
        }
        // Starts at 1 because 0 is NONE, for which no description is required.
        for (int i = 1; i <= 2; ++i)
            keys.emplace_back(WorldEffectUtils::GetDescriptionKey(static_cast<WorldEffect>(i)), 0);
        return keys;
    }
};

TEST_F(ShippedSheetsTest, EveryKeyHasItsTextInEveryLanguageWithTheSamePlaceholders)
{
    // The order matters as well as the names: below, the first text of a row is the reference for
    // placeholders and texts[1] is taken to be French. If it differs, the test stops before
    // comparing the wrong columns.
    ASSERT_EQ(languages, (std::vector<std::string>{"English", "French"}));
    Culprits culprits;
    for (const auto& [key, texts] : sheet)
        for (std::size_t language = 0; language < languages.size(); ++language) {
            // The size is tested first because a row may have fewer cells than there are
            // languages. The comparison is between sets, so a translation may reorder or repeat
            // placeholders: "{1} of {0}" matches "{0} of {1}", but a text that lacks {1} does not.
            if (language >= texts.size() || texts[language].empty())
                culprits.push_back(fmt::format("{} has no {} text", key, languages[language]));
            else if (Placeholders(texts[language]) != Placeholders(texts.front()))
                culprits.push_back(fmt::format("{} has other placeholders in {}", key, languages[language]));
        }
    // French sets a no-break space before its high punctuation, so a line never starts with it.
    static const std::regex breakable(" [:;!?%]");
    for (const auto& [key, texts] : sheet)
        if (texts.size() > 1 && std::regex_search(texts[1], breakable))
            culprits.push_back(key + " has a breakable space before its punctuation in French");
    // Only the first language is measured, since the loop above already reports any language whose
    // placeholders differ from it. A text with {1} has a highest number of 1, so it needs two
    // arguments; with one, 1 >= 1 reports it. A text without placeholders gives -1 and passes even
    // with 0 arguments.
    for (const auto& [key, arguments] : BuiltKeys()) {
        const auto row = sheet.find(key);
        if (row == sheet.end())
            culprits.push_back(key + " is missing");
        else if (HighestPlaceholder(row->second.front()) >= arguments)
            culprits.push_back(fmt::format("{} shows a placeholder beyond its {} arguments", key, arguments));
    }
    // A mission's target is shown beside it, so its wording must not carry an amount of its own.
    for (const auto& mission : missions.AllMissions())
        for (const std::string& text : sheet["Mission.Description." + mission->Id])
            if (std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                culprits.push_back(fmt::format("mission {} names an amount: \"{}\"", mission->Id, text));
    EXPECT_EQ(culprits, Culprits{});
}

TEST_F(ShippedSheetsTest, EveryShownCharacterIsInTheFont)
{
    auto& fonts = scene.System<engine::FontLibrary>();
    // The folder is set before the default font is asked for, so that the font comes from the
    // shipped assets.
    fonts.SetAssetsFolder(MORSEL_TEST_ASSETS);
    const auto font = fonts.Default();
    // The check below dereferences the font for each character, so the test cannot go on without
    // it.
    ASSERT_TRUE(font);

    Culprits culprits;
    const auto check = [&](const std::string& where, const std::string& text) {
        // Goes through the rich text, as the check is about the characters it yields and not the
        // raw string with its tags.
        engine::RichText rich;
        rich.Parse(text, false);
        // A set, so that a character missing from the font is named once per text however often it
        // occurs there.
        std::set<char32_t> lacking;
        // Codes below the space, such as line breaks, are control characters and need no glyph.
        for (const engine::RichCharacter& character : rich.Characters())
            if (character.code >= U' ' && !font->HasCharacter(character.code))
                lacking.insert(character.code);
        for (const char32_t code : lacking)
            culprits.push_back(
                fmt::format("{}: U+{:04X} is not in the font", where, static_cast<unsigned>(code)));
    };
    // Bounded by both sizes, since a row can be shorter or longer than the header. A missing text
    // is the concern of the test above.
    for (const auto& [key, texts] : sheet)
        for (std::size_t language = 0; language < texts.size() && language < languages.size(); ++language)
            check(key + " in " + languages[language], texts[language]);
    for (const LevelJSON& level : levelFile.Levels)
        check("the name of level " + level.id, level.name); // shown as it is written
    EXPECT_EQ(culprits, Culprits{});
}

TEST_F(ShippedContentTest, EveryLevelNeedsOnlyTypesThePlayerHasByThen)
{
    // What a new player owns, then what each world's reward adds, in the order worlds open.
    std::set<IngredientType> owned;
    for (const auto& ingredient : ingredients.AllIngredients())
        if (ingredient->Unlocked)
            owned.insert(ingredient->Type);
    Culprits culprits;
    const auto check = [&](const LevelData& level) {
        for (const IngredientType type : level.IngredientTypes)
            if (!owned.contains(type))
                culprits.push_back(fmt::format("level {} needs {}, which the player cannot have yet",
                                               level.Id, IngredientTypeUtils::GetNameKey(type)));
    };
    // Checked before any world, so it may need only what a new player owns.
    check(*LevelData::GetLevelTutorial());
    // Relies on the worlds being listed in the order they open.
    for (const auto& world : levels.Worlds()) {
        for (const auto& level : world->Levels)
            check(*level);
        // Added only after the world's own levels have been checked, so a world cannot count on
        // its own reward. If a new player has types 0 and 1 and the first world gives type 2, only
        // the second world and later ones may need 2. An id without an ingredient is passed over
        // here, as EveryIdResolvesToARecord reports it.
        for (const std::string& id : world->IngredientRewards)
            if (const auto ingredient = ingredients.GetIngredientForId(id))
                owned.insert(ingredient->Type);
    }
    EXPECT_EQ(culprits, Culprits{});
}

TEST_F(ShippedContentTest, TheCampaignCanBeCompleted)
{
    Culprits culprits;
    // Gathers clients and bosses over all worlds. It can be compared with the catalog only after
    // the whole walk, since a client may first appear in the last level.
    std::set<std::string> seated;
    for (const auto& world : levels.Worlds())
        for (const auto& level : world->Levels) {
            for (const auto& client : level->Clients)
                seated.insert(client->Id);
            for (const auto& boss : level->Bosses) {
                seated.insert(boss->Id);
                // A boss gone unfed would leave its level without a way to win.
                if (boss->Effects.end() !=
                    std::find_if(boss->Effects.begin(), boss->Effects.end(), [](const auto& e) {
                        // A cast to a pointer type gives null for every other kind of effect, so
                        // the result serves as the condition.
                        return dynamic_cast<const ClientEffectRunAway*>(e.get());
                    }))
                    culprits.push_back(fmt::format("boss {} of level {} runs away", boss->Id, level->Id));
            }
        }
    // A client met nowhere has a card no one can collect.
    for (const auto& client : clients.AllClients())
        if (!seated.contains(client->Id))
            culprits.push_back(fmt::format("client {} is in no level", client->Id));

    // An id without a reward ends the condition early and is passed over, because another test
    // already reports it.
    for (const auto& world : levels.Worlds())
        for (const std::string& id : world->Rewards)
            if (const auto reward = Reward(id); reward && (reward->Upgrade == UpgradeType::SKILL ||
                                                           reward->Upgrade == UpgradeType::FREEZING_BAG))
                culprits.push_back(
                    fmt::format("world {} awards {}, an upgrade that does nothing", world->Id, id));

    // The robot is the prize for feeding everyone: neither owned at first nor sold.
    for (const auto& profile : profiles.AllProfiles())
        if (profile->Id == "03_robot" &&
            (profile->Unlocked || profile->Cost > 0 || profile->CurrencyType != CurrencyType::NONE))
            culprits.push_back("the robot's picture can be had before the end");

    // A new ingredient's first experience leaves it at level 1.
    if (const auto& first = ingredients.AllIngredients();
        !first.empty() &&
        ingredients.GetIngredientLevel(first.front()->Id, Constants::INITIAL_INGREDIENT_XP) != 1)
        culprits.push_back("a new ingredient starts above level 1");
    EXPECT_EQ(culprits, Culprits{});
}

} // namespace
