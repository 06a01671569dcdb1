/*
 * Fills one row per upgrade from reward, world and player data. Initialize ties each UpgradeType
 * to its row object, and Open runs ShowRow over all the rows, so texts and ownership are read anew
 * on every opening. The view only reads that data and changes none of it.
 */
#include "screens/UpgradesView.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/content/Localize.h"
#include "foundation/content/RewardData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/RewardManager.h"
#include "screens/widgets/ButtonBinding.h"

#include <algorithm>

namespace morsel {

void UpgradesView::Initialize()
{
    engine::Object& root = GetObject();
    m_rows = {{UpgradeType::GRID1, &root.Get("Popup/Grid1")},
              {UpgradeType::GRID2, &root.Get("Popup/Grid2")},
              {UpgradeType::CRYSTAL_BALL, &root.Get("Popup/CrystalBall")}};
    const auto close = [this] { UIManager::Instance()->CloseView(Id()); };
    m_buttons.push_back(BindButton(root, "Background", close));
    m_buttons.push_back(BindButton(root, "Popup/CloseButton", close));
}

void UpgradesView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    for (const Row& row : m_rows)
        ShowRow(row);
}

void UpgradesView::ShowRow(const Row& row) const
{
    const auto& rewards = RewardManager::Instance()->AllRewards();
    const auto reward =
        std::ranges::find_if(rewards, [&](const auto& item) { return item->Upgrade == row.upgrade; });
    // An upgrade that no reward grants leaves its row untouched, with whatever texts and mark it
    // already had.
    if (reward == rewards.end())
        return;
    const RewardData& upgrade = **reward;
    row.object->Get<AddressableImage>("Picture").Setup(upgrade.Id, AddressableType::REWARD);
    row.object->Get<engine::Label>("Title").SetText(upgrade.Title);
    row.object->Get<engine::Label>("Description").SetText(upgrade.Description.value_or(""));
    std::string world;
    // The first world whose Rewards hold this reward's id is the one named; if two worlds list it,
    // the later one is not mentioned.
    for (const auto& candidate : LevelManager::Instance()->Worlds())
        if (std::ranges::find(candidate->Rewards, upgrade.Id) != candidate->Rewards.end()) {
            world = candidate->Name;
            break;
        }
    auto& from = row.object->Get<engine::Label>("World");
    // The label is hidden when no world grants the reward, so the sentence isn't shown with an
    // empty name. Setting the state both ways lets a later opening bring it back.
    from.GetObject().SetActive(!world.empty());
    from.SetText(Localize({"Upgrades.From", {world}}));
    const auto& owned = PlayerData::Part<PlayerInfo>()->Upgrades();
    row.object->Get("Owned").SetActive(std::ranges::find(owned, row.upgrade) != owned.end());
}

// The haptic tick sits here and not in the button handler, which only asks UIManager to close, so
// other routes that call this method give it too.
void UpgradesView::Close()
{
    UIView::Close();
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

} // namespace morsel
