/*
 * Splits an ingredient's total experience into a level and a part within it, and shows that part
 * on the gauge. SetIngredient works back from the total after a gain to the one before it, then a
 * routine fills level after level; ForceSetIngredient writes a state with no movement. Both raise
 * OnLevelUp with the level they start from, and both test for the maximum level before asking for
 * the fill.
 */
#include "screens/widgets/IngredientLevelGauge.h"

#include "engine/tween/Tween.h"
#include "foundation/content/IngredientData.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"

#include <algorithm>

namespace morsel {
namespace {

// The experience at which a level starts: the values of the curve's points before it.
float LevelStartXp(int level)
{
    // The points must be in rising order of X, as the sum stops at the first one at or past the
    // level. With values 10 and 20 at X 1 and 2, level 2 starts at 10 and level 3 at 30.
    float start = 0;
    for (const MathFixedValue& point :
         IngredientManager::Instance()->IngredientLevelCurve().MathExpression.PrecomputedValues) {
        if (point.X >= level)
            break;
        start += point.Value;
    }
    return start;
}

int PlayerXp(const IngredientData& ingredient)
{
    const auto* collection = PlayerData::Part<PlayerCollection>();
    return collection ? collection->GetIngredientXp(ingredient.Id) : 0;
}

} // namespace

engine::RoutineHandle IngredientLevelGauge::SetIngredient(std::shared_ptr<const IngredientData> ingredient,
                                                          int xpGained, std::optional<int> xpAfter)
{
    m_ingredient = ingredient;
    // The old run must end first, or both would drive the same fill.
    StopRoutine(m_animation);
    const int after = xpAfter.value_or(PlayerXp(*ingredient));
    m_animation = StartRoutine(Animate(std::move(ingredient), xpGained, after));
    return m_animation;
}

engine::Routine IngredientLevelGauge::Animate(std::shared_ptr<const IngredientData> ingredient, int xpGained,
                                              int xpAfter)
{
    const IngredientManager& ingredients = *IngredientManager::Instance();
    // A gain larger than the total starts from 0 instead of below it.
    const int xpStart = std::max(0, xpAfter - xpGained);
    int level = ingredients.GetIngredientLevel(ingredient->Id, xpStart);
    OnLevelUp.Raise(level, true);
    if (ingredients.IsMaxLevel(level)) {
        ShowMax();
        co_await engine::NextFrame{};
        co_return;
    }
    float inLevel = static_cast<float>(xpStart) - LevelStartXp(level);
    float need = ingredients.GetXPNeededForLevel(level);
    SetValue(inLevel, need, false, false);
    co_await engine::WaitSeconds{m_animationDelay};
    float remaining = static_cast<float>(xpGained);
    while (true) {
        // With 4 of 10 in the level and a gain of 8, the fill goes to 10 and 2 remain; in a next
        // level that needs 20 it goes to 2, and the remainder of -18 ends the run.
        if (engine::Tween* tween = SetValue(std::min(remaining + inLevel, need), need, false, true))
            co_await *tween;
        remaining -= need - inLevel;
        inLevel = 0;
        // Exactly 0 goes on: a gain that just fills the level still reaches the next one and shows
        // it empty.
        if (remaining < 0)
            co_return;
        ++level;
        OnLevelUp.Raise(level, true);
        // The level past the curve needs nothing: show the maximum before dividing by it.
        if (ingredients.IsMaxLevel(level)) {
            ShowMax();
            co_await engine::NextFrame{};
            co_return;
        }
        need = ingredients.GetXPNeededForLevel(level);
        SetValue(0, need, false, false);
    }
}

void IngredientLevelGauge::ForceSetIngredient(std::shared_ptr<const IngredientData> ingredient,
                                              std::optional<int> shownXp)
{
    m_ingredient = std::move(ingredient);
    const IngredientManager& ingredients = *IngredientManager::Instance();
    const auto* collection = PlayerData::Part<PlayerCollection>();
    const int xp = shownXp.value_or(PlayerXp(*m_ingredient));
    // A given experience has its level worked out from it; otherwise the level is the one the
    // collection holds, or 0 without a collection.
    const int level = shownXp      ? ingredients.GetIngredientLevel(m_ingredient->Id, xp)
                      : collection ? collection->GetIngredientLevel(m_ingredient->Id)
                                   : 0;
    OnLevelUp.Raise(level, false);
    if (ingredients.IsMaxLevel(level)) {
        ShowMax();
        return;
    }
    SetValue(static_cast<float>(xp) - LevelStartXp(level), ingredients.GetXPNeededForLevel(level), false,
             false);
}

} // namespace morsel
