/*
 * Turns rewards into changes of the player's state and then shows them. The world, level-end and
 * basket methods first build a whole list, then hand it to GetRewards, which grants the entries
 * one by one through GetReward and opens a single screen. GetReward picks the currency, upgrade or
 * ingredient path by type and raises the event afterwards. Building before granting matters
 * because the checks for unlimited energy and for maxed ingredients read player state that a grant
 * can change.
 */
#include "progress/RewardManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/content/Constants.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/ListUtils.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/AddClamped.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMenu.h"
#include "progress/PlayerMissions.h"

#include <algorithm>
#include <any>

namespace morsel {
namespace {

constexpr std::string_view kRewardView = "reward";

template <typename Part> Part& PlayerPart()
{
    return *PlayerData::Part<Part>();
}

bool IsEnergyUnlimited()
{
    return PlayerPart<PlayerCurrency>().IsEnergyUnlimited();
}

// The parameter holds either one Reward or a RewardList, and std::any gives a value back only as
// its exact type, so the view has to tell the two apart. Without a UIManager no screen opens, but
// what was granted stays granted.
void OpenRewardView(std::any parameter)
{
    if (UIManager* views = UIManager::Instance())
        views->OpenViewAdditive(kRewardView, std::move(parameter));
}

} // namespace

bool RewardManager::Load()
{
    const auto file = ContentFile::Read<RewardsJSON>();
    if (!file)
        return false;
    // GetWorldRewards takes every catalog entry whose id matches, so loading the file twice would
    // grant a world's rewards twice.
    for (const RewardJSON& reward : file->Rewards)
        m_rewardDatas.push_back(std::make_shared<const RewardData>(reward));
    return true;
}

void RewardManager::GetReward(const Reward& reward, bool showView)
{
    if (!reward)
        return;
    switch (reward->Type) {
    case RewardType::CURRENCY:
        PlayerPart<PlayerCurrency>().Add(reward->Currency, reward->Amount);
        break;
    case RewardType::UPGRADE:
        GetUpgrade(reward->Upgrade);
        break;
    case RewardType::INGREDIENT:
        // The id of an ingredient reward is the ingredient's, also in the catalog.
        GetIngredient(reward->Id, reward->Amount);
        break;
    default:
        // Leaves before the event and the screen, so listeners hear only of the types handled
        // above.
        return;
    }
    // Comes after the grant, so a listener reading the player's data finds it already changed. It
    // is also raised for an upgrade the player already had, which GetUpgrade leaves alone.
    m_onRewardObtained.Raise(reward);
    if (showView)
        OpenRewardView(reward);
}

void RewardManager::GetRewards(const RewardList& rewards)
{
    for (const Reward& reward : rewards)
        GetReward(reward, false);
    OpenRewardView(rewards);
}

void RewardManager::GetCurrencyReward(CurrencyType type, std::int32_t amount)
{
    // GetReward has no such check, so code that hands it energy directly has to filter first, as
    // GetWorldRewards does.
    if (type == CurrencyType::ENERGY && IsEnergyUnlimited())
        return;
    GetReward(MakeCurrencyReward(type, amount), true);
}

void RewardManager::GetUpgrade(UpgradeType upgrade)
{
    PlayerInfo& info = PlayerPart<PlayerInfo>();
    auto& upgrades = info.Upgrades();
    // Returning here keeps each upgrade in the list once and skips a save when nothing changed.
    if (upgrade == UpgradeType::NONE ||
        std::find(upgrades.begin(), upgrades.end(), upgrade) != upgrades.end())
        return;
    upgrades.push_back(upgrade);
    info.Save();
}

void RewardManager::GetIngredient(std::string_view id, std::int32_t amount)
{
    PlayerPart<PlayerCollection>().IncreaseIngredientXp(id, amount);
    PlayerPart<PlayerMissions>().IncreaseProgression(MissionType::OBTAIN_INGREDIENTS, amount);
}

void RewardManager::GetWorldRewards(const WorldData& world)
{
    RewardList rewards;
    for (const std::string& id : world.Rewards)
        for (const Reward& reward : m_rewardDatas) {
            const bool isEnergy =
                reward->Type == RewardType::CURRENCY && reward->Currency == CurrencyType::ENERGY;
            // The outer loop makes the list follow the order of the world's ids, not the
            // catalog's. An id with no catalog entry adds nothing.
            if (reward->Id == id && !(isEnergy && IsEnergyUnlimited()))
                rewards.push_back(reward);
        }
    const IngredientManager& ingredients = *IngredientManager::Instance();
    for (const std::string& id : world.IngredientRewards)
        // An id the catalog lacks gives nothing rather than a reward for no ingredient.
        if (const auto ingredient = ingredients.GetIngredientForId(id))
            AppendIngredient(rewards, *ingredient, Constants::WORLD_INGREDIENT_REWARD_AMOUNT,
                             Constants::WORLD_INGREDIENT_REWARD_AMOUNT);
    GetRewards(rewards);
}

void RewardManager::GetRandomLevelIngredient(std::int32_t amount)
{
    const float draw = engine::Random::Game().Value();
    // Decides once for the whole call whether only the least experienced ingredients compete or
    // all equipped ones do.
    const bool lowestOnly = draw <= Constants::LOWEST_XP_INGREDIENT_CHANCE;
    const auto& level = LevelManager::Instance()->CurrentLevel();
    if (!level)
        return;
    const PlayerMenu& menu = PlayerPart<PlayerMenu>();
    const PlayerCollection& collection = PlayerPart<PlayerCollection>();
    std::vector<std::shared_ptr<const IngredientData>> candidates;
    std::int32_t lowestXp = 0;
    for (const IngredientType type : level->IngredientTypes) {
        const auto ingredient = menu.GetIngredient(type);
        if (!ingredient)
            continue;
        const std::int32_t xp = collection.GetIngredientXp(ingredient->Id);
        if (lowestOnly && !candidates.empty() && xp > lowestXp)
            continue;
        // Keeps a running minimum and every ingredient tied at it. With experience 30, 10, 10, 20,
        // the 30 goes in first, the first 10 clears it, the second 10 joins and the 20 is skipped,
        // leaving two to choose from. Without lowestOnly all four stay.
        if (lowestOnly && (candidates.empty() || xp < lowestXp)) {
            candidates.clear();
            lowestXp = xp;
        }
        candidates.push_back(ingredient);
    }
    if (candidates.empty())
        return;
    RewardList rewards;
    // If the ingredient is already maxed, the diamonds added equal the experience amount.
    AppendIngredient(rewards, *ListUtils::Random(candidates), amount, amount);
    GetRewards(rewards);
}

void RewardManager::GetRandomIngredients(std::int32_t amount, float rareRate, float uncommonRate,
                                         bool isPremium)
{
    PlayerInfo& info = PlayerPart<PlayerInfo>();
    const IngredientManager& ingredients = *IngredientManager::Instance();
    const std::int32_t leastXp =
        isPremium ? Constants::SHOP_BASKET_PREMIUM_AMOUNT_MIN : Constants::SHOP_BASKET_AMOUNT_MIN;
    const std::int32_t mostXp =
        isPremium ? Constants::SHOP_BASKET_PREMIUM_AMOUNT_MAX : Constants::SHOP_BASKET_AMOUNT_MAX;
    RewardList rewards;
    for (std::int32_t pull = 0; pull < amount; ++pull) {
        // The pity counters move with the draw, so a pull whose rarity has no ingredients gives
        // nothing but still counts towards them.
        const Rarity rarity = DrawRarity(info, engine::Random::Game().Value(), rareRate, uncommonRate);
        const auto candidates = ingredients.GetIngredients(rarity);
        if (candidates.empty())
            continue;
        const auto& ingredient = ListUtils::Random(candidates);
        const std::int32_t xp = engine::Random::Game().Range(leastXp, mostXp + 1);
        // Whether an ingredient is at its highest level is asked before anything of the
        // basket is granted.
        if (AppendIngredient(rewards, *ingredient, xp, Constants::MAX_INGREDIENT_CURRENCY_AMOUNT))
            engine::Log::Info("MAX REACHED");
    }
    // One save covers the counter changes of all the pulls, as DrawRarity only sets them in
    // memory.
    info.Save();
    GetRewards(rewards);
}

Rarity RewardManager::DrawRarity(PlayerInfo& info, float draw, float rareRate, float uncommonRate)
{
    const auto rare = [&info] {
        info.SetNoRarePulls(0);
        info.SetNoUncommonPulls(0);
        return Rarity::RARE;
    };
    // The counter is tested before this pull is counted: with a limit of 10, ten pulls in a row
    // without a rare bring it to 10 and the eleventh is rare whatever the draw.
    if (info.NoRarePulls() >= Constants::SHOP_PITY_RARE)
        return rare();
    // The uncommon pity wins over a draw that would have been rare.
    if (info.NoUncommonPulls() >= Constants::SHOP_PITY_UNCOMMON) {
        info.SetNoRarePulls(AddClamped(info.NoRarePulls(), 1));
        info.SetNoUncommonPulls(0);
        return Rarity::UNCOMMON;
    }
    // With rates of 0.1 for rare and 0.3 for uncommon, a draw of 0.05 is rare, 0.25 is uncommon as
    // it lies within 0.4, and 0.6 is common. A rare also resets the uncommon counter, while an
    // uncommon still counts as a pull without a rare.
    if (draw <= rareRate)
        return rare();
    info.SetNoRarePulls(AddClamped(info.NoRarePulls(), 1));
    // The two rates are separate chances on the same draw.
    if (draw <= rareRate + uncommonRate) {
        info.SetNoUncommonPulls(0);
        return Rarity::UNCOMMON;
    }
    info.SetNoUncommonPulls(AddClamped(info.NoUncommonPulls(), 1));
    return Rarity::COMMON;
}

bool RewardManager::AppendIngredient(RewardList& rewards, const IngredientData& ingredient,
                                     std::int32_t amount, std::int32_t diamondsWhenMaxed)
{
    rewards.push_back(std::make_shared<const RewardData>(ingredient.Id, RewardType::INGREDIENT,
                                                         CurrencyType::NONE, UpgradeType::NONE,
                                                         ingredient.Name, std::string(), amount));
    // The experience entry is already in the list, so a maxed ingredient yields two entries, the
    // diamonds right after it.
    if (!PlayerPart<PlayerCollection>().IsIngredientMaxLevel(ingredient.Id))
        return false;
    rewards.push_back(MakeCurrencyReward(CurrencyType::DIAMOND, diamondsWhenMaxed));
    return true;
}

RewardManager::Reward RewardManager::MakeCurrencyReward(CurrencyType type, std::int32_t amount)
{
    // The id and title are built from the type and amount, so this reward needs no entry in the
    // catalog.
    return std::make_shared<const RewardData>(
        CurrencyTypeUtils::GetRewardId(type, static_cast<float>(amount)), RewardType::CURRENCY, type,
        UpgradeType::NONE, CurrencyTypeUtils::GetRewardTitle(type, amount), std::string(), amount);
}

} // namespace morsel
