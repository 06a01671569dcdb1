/*
 * Draws the ingredients of new tray pieces and client requests, and answers questions about
 * ingredient levels, effect strengths, pictures and colours. Load fills the catalogs and the level
 * curve, OnStart turns the scene's lists into lookup maps, and Setup picks the candidates of one
 * level. GetRandomIngredients then draws from those candidates, the clients' requests or the
 * board, and its tray draws feed the usage counts that later tray draws consult. Records are
 * shared and immutable, and the counts recognise them by address, not by id. Setup reads the level
 * manager's current level, so that level has to be set first.
 */
#include "play/IngredientManager.h"

#include "engine/core/Random.h"
#include "foundation/content/Constants.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/utils/ListUtils.h"
#include "play/BottomContainer.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMenu.h"

#include <algorithm>

namespace morsel {
namespace {

// Takes the first exact match in catalog order, so with duplicate ids the later records are not
// reachable by id. Gives null when nothing matches.
std::shared_ptr<const IngredientData> FirstWithId(const IngredientManager::IngredientList& catalog,
                                                  std::string_view id)
{
    for (const auto& ingredient : catalog)
        if (ingredient->Id == id)
            return ingredient;
    return nullptr;
}

// What the clients at the table show in their requests.
IngredientManager::IngredientList RequestIngredients()
{
    const ClientManager* clients = ClientManager::Instance();
    // Without a client manager the list is empty, which sends GetRandomIngredients to its
    // fallback.
    return clients ? clients->GetRequestIngredients() : IngredientManager::IngredientList{};
}

// What lies on the board and in the tray, each list as it is: an ingredient in both counts twice.
IngredientManager::IngredientList BoardAndTrayIngredients()
{
    IngredientManager::IngredientList pool;
    if (const Grid* grid = Grid::Instance())
        pool = grid->GetCurrentIngredients();
    if (const BottomContainer* tray = BottomContainer::Instance()) {
        const auto offered = tray->GetCurrentIngredients();
        pool.insert(pool.end(), offered.begin(), offered.end());
    }
    return pool;
}

// Without a player collection nothing counts as owned, so filtered lists come out empty and
// completion stays 0.
bool Owns(std::string_view id)
{
    const PlayerCollection* collection = PlayerData::Part<PlayerCollection>();
    return collection && collection->HasIngredient(id);
}

// Linear growth from level 1, which gives the plain value. With value 10 and increment 2, level 3
// gives 10 + 2 * 2 = 14, as long as the cap is 3 or more. Levels above the cap give the same
// strength as the cap; there is no lower bound, so level 0 gives 8.
float EffectValueAtLevel(int level, float value, float increment)
{
    return value +
           static_cast<float>(std::min(level, Constants::MAX_INGREDIENT_EFFECT_LEVEL_CAP) - 1) * increment;
}

} // namespace

// The sprite, colour and texture getters read only these maps. Lists set after this has run do not
// show until it runs again.
void IngredientManager::OnStart()
{
    for (const IngredientTypeData& data : m_ingredientTypeDatas) {
        m_ingredientTypeSpritesDic[data.Type] = data.Sprite;
        m_ingredientTypeColorsDic[data.Type] = data.Color;
    }
    for (const IngredientRarityData& data : m_ingredientRarityDatas)
        m_ingredientRarityTexturesDic[data.Rarity] = data.Texture;
}

// Each file is read on its own, so one failure clears the result without stopping the others. The
// records are appended while the curve is replaced, so a second call would double both catalogs
// but not the curve.
bool IngredientManager::Load()
{
    bool usable = true;
    if (const auto file = ContentFile::Read<IngredientsJSON>())
        for (const IngredientJSON& record : file->Ingredients)
            m_ingredientDatas.push_back(std::make_shared<const IngredientData>(record));
    else
        usable = false;
    if (const auto file = ContentFile::Read<ObstaclesJSON>())
        for (const IngredientJSON& record : file->Obstacles)
            m_obstacleDatas.push_back(std::make_shared<const IngredientData>(record));
    else
        usable = false;
    if (const auto file = ContentFile::Read<LevelCurveJSON>())
        m_ingredientLevelCurve.MathExpression.PrecomputedValues = file->PrecomputedValues;
    else
        usable = false;
    return usable;
}

void IngredientManager::Setup()
{
    // Both lists are emptied before the checks, so without a level or a menu the last level's
    // candidates do not linger.
    m_ingredientCounts.clear();
    m_currentIngredients.clear();
    const LevelManager* levels = LevelManager::Instance();
    const PlayerMenu* menu = PlayerData::Part<PlayerMenu>();
    if (levels && levels->CurrentLevel() && menu)
        m_currentIngredients = menu->GetIngredients(*levels->CurrentLevel());
}

IngredientManager::IngredientList IngredientManager::GetRandomIngredients(int count, bool isRequest)
{
    IngredientList candidates = m_currentIngredients;
    // One draw serves whichever branch runs; each compares it with its own chance, and a draw
    // equal to the chance still counts as a hit.
    const float draw = engine::Random::Game().Value();
    IngredientList result;
    if (!isRequest) {
        if (draw <= Constants::REQUEST_INGREDIENT_CHANCE)
            result = RequestIngredients();
        else {
            // A single candidate is kept however often it was used, since dropping it would leave
            // nothing to choose from.
            if (candidates.size() >= 2)
                DropMostUsed(candidates);
            result = candidates;
        }
    } else {
        result = candidates;
        // The pool replaces the candidates only when it holds something, so an empty board and
        // tray leave them in place.
        if (draw <= Constants::GRID_INGREDIENT_CHANCE)
            if (IngredientList pool = BoardAndTrayIngredients(); !pool.empty())
                result = std::move(pool);
    }
    // Nothing to draw from: the level's own ingredients.
    if (result.empty())
        result = m_currentIngredients;

    // Shuffling before the cut is what makes the choice random. An ingredient that lies three
    // times in the pool has three places in the shuffle, so it is likelier to be drawn and can
    // appear more than once in the result.
    ListUtils::Shuffle(result);
    // A negative count is treated as 0 before the cast, which would otherwise turn it into a huge
    // size. Fewer entries than asked for are returned as they are, without filling up.
    if (result.size() > static_cast<std::size_t>(std::max(count, 0)))
        result.resize(static_cast<std::size_t>(std::max(count, 0)));
    // Counted after the cut, so only what is really handed out adds to the usage.
    if (!isRequest)
        for (const auto& ingredient : result)
            CountUse(ingredient);
    return result;
}

// The last entry with the highest count wins a tie; its count starts over.
void IngredientManager::DropMostUsed(IngredientList& candidates)
{
    if (m_ingredientCounts.empty())
        return;
    std::size_t winner = 0;
    std::int32_t best = 0;
    // The >= lets a later entry take over a tie: counts 3, 5, 5 choose the third entry and become
    // 3, 5, 0.
    for (std::size_t i = 0; i < m_ingredientCounts.size(); ++i)
        if (m_ingredientCounts[i].second >= best) {
            best = m_ingredientCounts[i].second;
            winner = i;
        }
    // Starting over keeps the same ingredient from being left out on each draw. The winner may
    // come from a client's request and be no candidate; then the erase removes nothing, yet the
    // count is still reset.
    m_ingredientCounts[winner].second = 0;
    std::erase(candidates, m_ingredientCounts[winner].first);
}

// The list grows by one entry at the first use of a record and only increments after that, so each
// record has a single entry.
void IngredientManager::CountUse(const std::shared_ptr<const IngredientData>& ingredient)
{
    for (auto& [known, uses] : m_ingredientCounts)
        if (known == ingredient) {
            ++uses;
            return;
        }
    m_ingredientCounts.emplace_back(ingredient, 1);
}

// Compares addresses, so a copy of a record with the same id has a count of 0.
std::int32_t IngredientManager::UsageCount(const IngredientData& ingredient) const
{
    for (const auto& [known, uses] : m_ingredientCounts)
        if (known.get() == &ingredient)
            return uses;
    return 0;
}

// Each point's value is the cost of one step, and the loop adds them up. With points (X 1, value
// 10) and (X 2, value 20), 9 experience gives level 1, 10 gives level 2, and 30 reaches the whole
// sum and gives 3. An empty curve gives level 1.
int IngredientManager::GetIngredientLevel(std::string_view id, int xp) const
{
    if (!FirstWithId(m_ingredientDatas, id))
        return 0;
    const auto& curve = m_ingredientLevelCurve.MathExpression.PrecomputedValues;
    float sum = 0;
    for (const MathFixedValue& point : curve) {
        sum += point.Value;
        if (static_cast<float>(xp) < sum)
            return point.X;
    }
    return static_cast<int>(curve.size()) + 1;
}

// Uses the level the collection reports, while the overload below works it out from experience on
// the curve. Without a collection the level is 0.
float IngredientManager::GetIngredientEffectValue(std::string_view id, float value, float increment) const
{
    const PlayerCollection* collection = PlayerData::Part<PlayerCollection>();
    return EffectValueAtLevel(collection ? collection->GetIngredientLevel(id) : 0, value, increment);
}

float IngredientManager::GetIngredientEffectValue(std::string_view id, int xp, float value,
                                                  float increment) const
{
    return EffectValueAtLevel(GetIngredientLevel(id, xp), value, increment);
}

// This is the cost of that one step, not the total so far: on a curve with values 10 and 20, level
// 2 gives 20 rather than 30.
float IngredientManager::GetXPNeededForLevel(int level) const
{
    for (const MathFixedValue& point : m_ingredientLevelCurve.MathExpression.PrecomputedValues)
        if (point.X == level)
            return point.Value;
    return 0;
}

// With four points the highest level is 5, matching what GetIngredientLevel returns past the last
// point. Both sides are widened to a signed type so that a negative level is not compared as a
// huge unsigned number.
bool IngredientManager::IsMaxLevel(int level) const
{
    return static_cast<long long>(level) >=
           static_cast<long long>(m_ingredientLevelCurve.MathExpression.PrecomputedValues.size()) + 1;
}

// Each owned record adds an equal share, so three owned out of four give 0.75. The division
// happens only inside the loop, so an empty catalog gives 0 instead of dividing by zero.
float IngredientManager::GetCompletion() const
{
    float completion = 0;
    for (const auto& ingredient : m_ingredientDatas)
        if (Owns(ingredient->Id))
            completion += 1.0f / static_cast<float>(m_ingredientDatas.size());
    return completion;
}

std::shared_ptr<engine::Sprite> IngredientManager::GetSpriteForIngredientType(IngredientType type) const
{
    const auto found = m_ingredientTypeSpritesDic.find(type);
    return found != m_ingredientTypeSpritesDic.end() ? found->second : nullptr;
}

glm::vec4 IngredientManager::GetColorForIngredientType(IngredientType type) const
{
    const auto found = m_ingredientTypeColorsDic.find(type);
    return found != m_ingredientTypeColorsDic.end() ? found->second : glm::vec4(1, 1, 1, 1);
}

std::shared_ptr<engine::Texture> IngredientManager::GetTextureForRarity(Rarity rarity) const
{
    const auto found = m_ingredientRarityTexturesDic.find(rarity);
    return found != m_ingredientRarityTexturesDic.end() ? found->second : nullptr;
}

// The first entry at or below the level wins, so the entries have to run from the highest level to
// the lowest. With 10, 5, 1, level 7 takes the colour of 5; in rising order it would stop at 1.
glm::vec4 IngredientManager::GetColorForLevel(int level) const
{
    for (const LevelColorTuple& tuple : m_levelColorData.LevelColors)
        if (tuple.Level <= level)
            return tuple.Color;
    return {0.5f, 0.5f, 0.5f, 1};
}

std::shared_ptr<const IngredientData> IngredientManager::GetIngredientForId(std::string_view id) const
{
    return FirstWithId(m_ingredientDatas, id);
}

std::shared_ptr<const IngredientData> IngredientManager::GetObstacleForId(std::string_view id) const
{
    return FirstWithId(m_obstacleDatas, id);
}

// Ownership is looked up only for records of the right type, and only when unlockedOnly asks for
// it.
IngredientManager::IngredientList IngredientManager::GetIngredientsForType(IngredientType type,
                                                                           bool unlockedOnly) const
{
    IngredientList ingredients;
    for (const auto& ingredient : m_ingredientDatas)
        if (ingredient->Type == type && (!unlockedOnly || Owns(ingredient->Id)))
            ingredients.push_back(ingredient);
    return ingredients;
}

IngredientManager::IngredientList IngredientManager::GetIngredients(Rarity rarity) const
{
    IngredientList ingredients;
    for (const auto& ingredient : m_ingredientDatas)
        if (ingredient->Rarity == rarity)
            ingredients.push_back(ingredient);
    return ingredients;
}

} // namespace morsel
