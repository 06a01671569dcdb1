#pragma once

#include "engine/core/Event.h"
#include "foundation/content/RarityUtils.h"
#include "foundation/content/RewardData.h"
#include "foundation/utils/Singleton.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace morsel {

struct IngredientData;
struct WorldData;
class PlayerInfo;

// Everything the player is given outside a level: currency, upgrades and ingredient
// experience, from the reward catalog or made here (a world's rewards, the level-end
// experience, basket pulls, single currency rewards). A grant changes the player's state at
// once; the "reward" screen, opened afterwards with the reward or the list, only shows it.
class RewardManager final : public Singleton<RewardManager>
{
public:
    using Reward = std::shared_ptr<const RewardData>;
    using RewardList = std::vector<Reward>;

    // Raised for every reward granted.
    engine::Event<Reward>& OnRewardObtained() { return m_onRewardObtained; }

    // Appends a record for each reward of "Data/rewards", in file order. False, with the
    // catalog left as it was and the reason logged, when the file cannot be used.
    bool Load();
    const RewardList& AllRewards() const { return m_rewardDatas; }

    // Grants it, tells, and opens the screen over the current one when asked. A reward of
    // no type, or none, does nothing at all.
    void GetReward(const Reward& reward, bool showView);
    // Grants each in order, then opens one screen for the whole list, even an empty one.
    void GetRewards(const RewardList& rewards);
    // An amount of a currency, with its screen; nothing for energy while it is unlimited.
    void GetCurrencyReward(CurrencyType type, std::int32_t amount);
    // The upgrade, once; saves the player info.
    void GetUpgrade(UpgradeType upgrade);
    // Experience for an ingredient, which also counts for the missions that ask for it.
    void GetIngredient(std::string_view id, std::int32_t amount);

    // The world's catalog rewards and ingredients, on one screen.
    void GetWorldRewards(const WorldData& world);
    // The experience won at a level's end, for one of the level's equipped ingredients,
    // leaning towards the least experienced.
    void GetRandomLevelIngredient(std::int32_t amount);
    // A basket of that many pulls, each of a rarity drawn with the rates and the pity counters.
    void GetRandomIngredients(std::int32_t amount, float rareRate, float uncommonRate, bool isPremium);

private:
    // An ingredient's experience as a reward, and the diamonds that stand in for it once the
    // ingredient is at its highest level; true when the diamonds were added.
    static bool AppendIngredient(RewardList& rewards, const IngredientData& ingredient, std::int32_t amount,
                                 std::int32_t diamondsWhenMaxed);
    static Reward MakeCurrencyReward(CurrencyType type, std::int32_t amount);
    static Rarity DrawRarity(PlayerInfo& info, float draw, float rareRate, float uncommonRate);

    engine::Event<Reward> m_onRewardObtained;
    RewardList m_rewardDatas;
};

} // namespace morsel
