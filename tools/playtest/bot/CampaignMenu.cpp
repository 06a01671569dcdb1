/*
 * Tends the equipped menu in single steps: Act calls ActInMenu while the menu is shown, and what
 * is visible tells whether the details popup, a type's page or the recap of the types is in front.
 * The recap opens a page, the page compares its cards by Strength and may open the details, and
 * the details equip the card. Member flags carry the visit from one look to the next, and
 * ActAtHome clears the seen pages before it starts.
 */
#include "bot/Campaign.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/IngredientManager.h"
#include "screens/cells/IngredientSelectionCell.h"
#include "screens/cells/MenuCell.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <string>

// The equipped menu, as a player tends it: each type's page looked at in turn, and the strongest
// card of the type equipped when it beats the highlighted one.
namespace playtest {
namespace {

// How strong a card looks: the rarer pattern, whose cards have the stronger effects, told by its
// picture, then the level badge ("+1" is level 2).
int Strength(const engine::Object& cell)
{
    int rarity = 0;
    if (const engine::Object* pattern = cell.Find("Background/Pattern");
        pattern && pattern->ActiveInHierarchy())
        for (const auto seen : {morsel::Rarity::UNCOMMON, morsel::Rarity::RARE})
            if (pattern->Require<engine::RawImage>().GetTexture() ==
                morsel::IngredientManager::Instance()->GetTextureForRarity(seen))
                rarity = static_cast<int>(seen);
    int level = 1;
    // Skips the plus sign: "+1" reads as 1 and gives level 2. A badge that holds no number reads
    // as 0 and leaves level 1.
    if (const engine::Object* badge = cell.Find("LevelContainer"); badge && badge->ActiveInHierarchy())
        level += std::max(0, std::atoi(badge->Get<engine::Label>("Text").Text().c_str() + 1));
    constexpr int kLevelsAtMost = 1000;
    // Rarity outweighs level while levels stay within 1000: a rarity number of 1 at level 3 gives
    // 1003 and beats rarity 0 at level 40.
    return rarity * kLevelsAtMost + level;
}

} // namespace

// Compares addresses, so the object itself has to carry the button; a button on a child does not
// count.
bool Campaign::CanReach(const engine::Object& object) const
{
    return std::ranges::any_of(ReachableButtons(m_session.scene),
                               [&](const engine::Button* button) { return &button->GetObject() == &object; });
}

bool Campaign::ActInMenu()
{
    if (IsShown("ingredient_details")) {
        if (m_equipWanted && Press("ingredient_details", "EquipButton")) {
            m_equipWanted = false;
            Note(fmt::format("equip {}", m_equipName));
            Wait(kBetweenTaps);
            return true;
        }
        // The wish is dropped even if EquipButton was out of reach, so the popup gets closed and
        // cannot trap the player.
        m_equipWanted = false;
        return Press("ingredient_details", "CloseButton") || Press("ingredient_details", "Background");
    }
    const engine::Object& popup = morsel::UIManager::Instance()->GetView("menu")->GetObject().Get("Popup");
    if (Reachable("menu", "PreviousButton")) {
        if (!m_menuPageDone) {
            // Set before the tap, so that coming back from the details leads to PreviousButton and
            // not to a second comparison.
            m_menuPageDone = true;
            std::vector<morsel::IngredientSelectionCell*> cells;
            popup.Get("Content/MenuSelectionView").GetComponentsInChildren(cells);
            const morsel::IngredientSelectionCell* equipped = nullptr;
            const morsel::IngredientSelectionCell* strongest = nullptr;
            for (const morsel::IngredientSelectionCell* cell : cells) {
                const engine::Object& object = cell->GetObject();
                if (!object.ActiveInHierarchy())
                    continue;
                // The highlighted card counts even out of reach, while the strongest has to be
                // within reach, since it may be tapped.
                if (object.Get("Highlight").ActiveInHierarchy())
                    equipped = cell;
                if (CanReach(object) && (!strongest || Strength(object) > Strength(strongest->GetObject())))
                    strongest = cell;
            }
            if (m_options.verbose)
                Note(fmt::format("menu page: {} cards, strongest {}, equipped {}", cells.size(),
                                 strongest ? Strength(strongest->GetObject()) : -1,
                                 equipped ? Strength(equipped->GetObject()) : -1));
            // A card of equal strength leaves the equipped one in place, and so does a page
            // without a highlighted card.
            if (strongest && equipped && Strength(strongest->GetObject()) > Strength(equipped->GetObject())) {
                m_equipWanted = true;
                m_equipName = strongest->Ingredient() ? strongest->Ingredient()->Name : std::string();
                m_finger.TapOn(strongest->GetObject());
                Wait(kBetweenTaps);
                return true;
            }
        }
        return Press("menu", "PreviousButton");
    }
    std::vector<morsel::MenuCell*> cells;
    popup.Get("Content/MenuRecapView").GetComponentsInChildren(cells);
    // While the page slides in, its cells take no touch yet.
    if (std::ranges::none_of(cells,
                             [&](const morsel::MenuCell* cell) { return CanReach(cell->GetObject()); }))
        return false;
    // Pages are remembered by the cell's position, and one is opened per look; once the reachable
    // cells have all been visited, the menu is closed.
    for (std::size_t at = 0; at < cells.size(); ++at)
        if (!m_menuPagesSeen.contains(at) && CanReach(cells[at]->GetObject())) {
            m_menuPagesSeen.insert(at);
            m_menuPageDone = false;
            m_finger.TapOn(cells[at]->GetObject());
            Wait(kBetweenTaps);
            return true;
        }
    return Press("menu", "CloseButton") || Press("menu", "Background");
}

} // namespace playtest
