/*
 * Fills a popup for one ingredient, from the parameter given at opening or through a direct call
 * to Setup. Initialize caches the child widgets and wires the buttons, so it must run before Setup
 * touches them. Setup keeps the ingredient in m_ingredient, which the equip button later hands to
 * the player's menu. Both the equip and the closing handlers end the popup through Close.
 */
#include "screens/IngredientDetailsView.h"

#include "engine/core/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/boot/GameManager.h"
#include "foundation/content/IngredientData.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerMenu.h"
#include "screens/CloseButton.h"
#include "screens/Feedback.h"
#include "screens/cells/IngredientProfileCell.h"
#include "screens/widgets/IngredientLevelGauge.h"

namespace morsel {
namespace {

// Passes the value as the single argument of the ingredient's description template, so the text
// can carry the current effect.
std::string Describe(const IngredientData& ingredient, float value)
{
    const engine::TextArgument argument(value);
    return engine::FormatText(ingredient.Description, std::span(&argument, 1));
}

} // namespace

void IngredientDetailsView::Initialize()
{
    engine::Object& popup = GetObject().Get("Popup");
    m_nameText = &popup.Get<engine::Label>("Name");
    m_profile = &popup.Get<IngredientProfileCell>("IngredientProfile");
    m_levelGauge = &popup.Get<IngredientLevelGauge>("LevelGauge");
    m_descriptionText = &popup.Get<engine::Label>("DescriptionContainer/DescriptionText");
    m_equipButtonContainer = &popup.Get("BottomButtons/EquipButtonContainer");
    m_categoryImage = &popup.Get<engine::Image>("CategoryImage");
    m_equip = m_equipButtonContainer->Get<engine::Button>("EquipButton").OnClick.Subscribe([this] {
        OnEquipButton();
    });
    m_background =
        GetObject().Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundClose(); });
    m_closeClick = WireCloseButton(GetObject(), [this] { OnBackgroundClose(); });
}

void IngredientDetailsView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the two
    // accepted types can be tried in turn. A raw pointer carries no ownership, so its ingredient
    // is copied into a new shared object. With no match or a null pointer, Setup is not called.
    if (const auto* shared = std::any_cast<std::shared_ptr<const IngredientData>>(&Parameters());
        shared && *shared)
        Setup(*shared);
    else if (const auto* pointer = std::any_cast<const IngredientData*>(&Parameters()); pointer && *pointer)
        Setup(std::make_shared<const IngredientData>(**pointer));
}

void IngredientDetailsView::Setup(std::shared_ptr<const IngredientData> ingredient)
{
    m_ingredient = std::move(ingredient);
    const IngredientData& shown = *m_ingredient;
    m_profile->Setup(m_ingredient);
    // An obstacle has no level or category to show, and its text uses the base effect value. The
    // other branch turns both widgets back on, since an earlier obstacle may have left them
    // hidden.
    if (shown.IsObstacle) {
        m_levelGauge->GetObject().SetActive(false);
        m_categoryImage->GetObject().SetActive(false);
        m_nameText->SetText(shown.Name);
        m_descriptionText->SetText(Describe(shown, shown.EffectValue));
    } else {
        m_levelGauge->GetObject().SetActive(true);
        m_levelGauge->SetIngredient(m_ingredient, 0);
        m_categoryImage->GetObject().SetActive(true);
        m_categoryImage->SetSprite(IngredientManager::Instance()->GetSpriteForIngredientType(shown.Type));
        // An ingredient not yet owned shows "?" as name and description, while its profile, gauge
        // and category are still filled in.
        const bool owned = feedback::Player<PlayerCollection>().HasIngredient(shown.Id);
        m_nameText->SetText(owned ? shown.Name : "?");
        m_descriptionText->SetText(
            owned ? Describe(shown, IngredientManager::Instance()->GetIngredientEffectValue(
                                        shown.Id, shown.EffectValue, shown.EffectIncrement))
                  : "?");
    }
    const GameManager* game = GameManager::Instance();
    // Without a game manager the equip button stays hidden.
    m_equipButtonContainer->SetActive(game && game->IsIngredientEquippable());
}

void IngredientDetailsView::OnEquipButton()
{
    if (m_ingredient)
        feedback::Player<PlayerMenu>().SelectIngredient(m_ingredient);
    Close();
}

void IngredientDetailsView::OnBackgroundClose()
{
    Close();
    feedback::Selection();
}

} // namespace morsel
