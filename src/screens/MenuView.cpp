/*
 * Drives a popup with two pages that slide past each other, a recap and an ingredient selection.
 * Initialize caches the children and the authored sizes that the other methods need, so it must
 * run before Open. Open shows the recap at once and subscribes to two static events: one asks for
 * the selection page, the other refreshes it, and the previous button leads back. ShowSelection
 * and ShowRecap mirror each other: the outgoing side loses input immediately, the incoming side
 * gets it when the slide ends. The equippable flag goes up with the selection page and down with
 * the recap or Close.
 */
#include "screens/MenuView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "foundation/boot/GameManager.h"
#include "progress/PlayerMenu.h"
#include "screens/Feedback.h"
#include "screens/MenuRecapView.h"
#include "screens/MenuSelectionView.h"
#include "screens/cells/MenuCell.h"

#include <algorithm>

namespace morsel {
namespace {

// Sideways travel of a page from its resting place at x = 0: the recap leaves to -500 on the left,
// the selection to +500 on the right.
constexpr float kSlide = 500;
constexpr float kPageSeconds = 0.2f;
// The incoming button starts growing once the pages have arrived, so a whole switch lasts 0.2 +
// 0.1 = 0.3 seconds.
constexpr float kButtonSeconds = 0.1f;

void SetEquippable(bool equippable)
{
    if (GameManager* game = GameManager::Instance())
        game->SetIngredientEquippable(equippable);
}

// A y of 0 flattens the button out of sight while it stays active, and a tween can grow it back.
void SetScaleY(engine::Button& button, float y)
{
    button.Rect().SetLocalScale({1, y, 1});
}

} // namespace

void MenuView::Initialize()
{
    engine::Object& popup = GetObject().Get("Popup");
    engine::Object& recap = popup.Get("Content/MenuRecapView");
    engine::Object& selection = popup.Get("Content/MenuSelectionView");
    m_recapView = &recap.Require<MenuRecapView>();
    m_selectionView = &selection.Require<MenuSelectionView>();
    m_recapViewCanvasGroup = &recap.Require<engine::CanvasGroup>();
    m_selectionViewCanvasGroup = &selection.Require<engine::CanvasGroup>();
    m_recapViewRectTransform = &recap.Rect();
    m_selectionViewRectTransform = &selection.Rect();
    m_popup = &popup.Rect();
    // Must be read before FitPopupTo first resizes the popup, or a shrunken height would become
    // the maximum.
    m_fullHeight = m_popup->SizeDelta().y;
    m_recapRows = &recap.Get("Content");
    // The part of the popup's height that Content does not take: a popup of 1000 with a Content of
    // 800 leaves 200.
    m_roomAroundPages = m_fullHeight - popup.Get("Content").Rect().Size().y;
    m_closeButton = &popup.Get<engine::Button>("CloseButton");
    m_previousButton = &popup.Get<engine::Button>("PreviousButton");
    m_backgroundButton = &GetObject().Get<engine::Button>("Background");
    m_closeClick = m_closeButton->OnClick.Subscribe([this] { OnBackgroundClose(); });
    m_previousClick = m_previousButton->OnClick.Subscribe([this] { OnPreviousButton(); });
    m_backgroundClick = m_backgroundButton->OnClick.Subscribe([this] { OnBackgroundClose(); });
}

void MenuView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    ToggleView(MenuViewMode::RECAP, IngredientType::NONE, false);
    m_selectionAsked = MenuCell::OnIngredientSelection.Subscribe(
        [this](IngredientType type) { OnIngredientSelection(type); });
    m_selected = PlayerMenu::OnIngredientSelected.Subscribe(
        [this](const std::shared_ptr<const IngredientData>& ingredient) {
            OnIngredientSelected(ingredient);
        });
}

void MenuView::Close()
{
    UIView::Close();
    // Close can be called while the selection page is up, so the flag is lowered here as well as
    // in ShowRecap.
    SetEquippable(false);
    feedback::Player<PlayerMenu>().ClearNewIngredients();
    m_selectionAsked = {};
    m_selected = {};
}

// A page at alpha 0 is still there, so both flags are needed: one disables its controls, the other
// stops it from catching touches meant for the page that is showing.
void MenuView::SetPageLive(engine::CanvasGroup& page, bool live)
{
    page.SetInteractable(live);
    page.SetBlocksRaycasts(live);
}

void MenuView::ToggleView(MenuViewMode mode, IngredientType type, bool animated)
{
    // The type matters to the selection page alone; callers going to the recap pass NONE.
    if (mode == MenuViewMode::SELECTION)
        ShowSelection(type, animated);
    else
        ShowRecap(animated);
}

void MenuView::ShowSelection(IngredientType type, bool animated)
{
    m_selectionView->Setup(type);
    FitPopupTo(MenuViewMode::SELECTION);
    SetPageLive(*m_recapViewCanvasGroup, false);
    // Locking the background button also makes OnBackgroundClose refuse to close the popup.
    m_closeButton->SetInteractable(false);
    m_backgroundButton->SetInteractable(false);
    SetEquippable(true);
    if (!animated) {
        m_recapViewCanvasGroup->SetAlpha(0);
        m_selectionViewCanvasGroup->SetAlpha(1);
        SetPageLive(*m_selectionViewCanvasGroup, true);
        m_previousButton->SetInteractable(true);
        SetScaleY(*m_closeButton, 0);
        SetScaleY(*m_previousButton, 1);
        return;
    }
    // The unanimated path leaves positions alone, so the start is set here: the selection runs
    // from 500 to 0 while the recap moves to -500.
    m_selectionViewRectTransform->SetAnchoredPosition({kSlide, 0});
    engine::Sequence& slide = engine::Tweens::CreateSequence();
    // Steps inserted at 0 run together. The close button is flat after 0.1 seconds, and the
    // previous button starts to grow at 0.2, so the two are not seen at once.
    slide.Insert(0, m_selectionViewCanvasGroup->FadeTo(1, kPageSeconds))
        .Insert(0, engine::Tweens::AnchorPosXTo(*m_selectionViewRectTransform, 0, kPageSeconds))
        .Insert(0, m_recapViewCanvasGroup->FadeTo(0, kPageSeconds))
        .Insert(0, engine::Tweens::AnchorPosXTo(*m_recapViewRectTransform, -kSlide, kPageSeconds))
        .Insert(0, engine::Tweens::ScaleYTo(m_closeButton->Rect(), 0, kButtonSeconds))
        .Insert(kPageSeconds, engine::Tweens::ScaleYTo(m_previousButton->Rect(), 1, kButtonSeconds))
        .OnComplete([this] {
            // Input waits for the end of the sequence, so a page cannot be tapped while it is
            // still moving.
            SetPageLive(*m_selectionViewCanvasGroup, true);
            m_previousButton->SetInteractable(true);
        });
    // The completion callback captures this, so the sequence is linked to this object.
    slide.SetLink(*this);
}

void MenuView::FitPopupTo(MenuViewMode mode)
{
    float height = m_fullHeight;
    // With a full height of 1000 and 200 around the pages, rows preferring 500 give 700, while
    // rows preferring 900 would give 1100 and are held at 1000.
    if (mode == MenuViewMode::RECAP)
        height =
            std::min(m_fullHeight, m_roomAroundPages + engine::layout::SizesOf(*m_recapRows, 1).preferred);
    m_popup->SetSizeDelta({m_popup->SizeDelta().x, height});
}

void MenuView::ShowRecap(bool animated)
{
    // Setup comes first because FitPopupTo measures the rows as they stand after it.
    m_recapView->Setup();
    FitPopupTo(MenuViewMode::RECAP);
    SetPageLive(*m_selectionViewCanvasGroup, false);
    m_previousButton->SetInteractable(false);
    SetEquippable(false);
    if (!animated) {
        m_selectionViewCanvasGroup->SetAlpha(0);
        m_recapViewCanvasGroup->SetAlpha(1);
        SetPageLive(*m_recapViewCanvasGroup, true);
        m_closeButton->SetInteractable(true);
        m_backgroundButton->SetInteractable(true);
        SetScaleY(*m_previousButton, 0);
        SetScaleY(*m_closeButton, 1);
        return;
    }
    // The recap returns from the side it left by, and the selection goes back to the right.
    m_recapViewRectTransform->SetAnchoredPosition({-kSlide, 0});
    engine::Sequence& slide = engine::Tweens::CreateSequence();
    slide.Insert(0, m_recapViewCanvasGroup->FadeTo(1, kPageSeconds))
        .Insert(0, engine::Tweens::AnchorPosXTo(*m_recapViewRectTransform, 0, kPageSeconds))
        .Insert(0, m_selectionViewCanvasGroup->FadeTo(0, kPageSeconds))
        .Insert(0, engine::Tweens::AnchorPosXTo(*m_selectionViewRectTransform, kSlide, kPageSeconds))
        .Insert(0, engine::Tweens::ScaleYTo(m_previousButton->Rect(), 0, kButtonSeconds))
        .Insert(kPageSeconds, engine::Tweens::ScaleYTo(m_closeButton->Rect(), 1, kButtonSeconds))
        .OnComplete([this] {
            // The background button is unlocked last of all, which keeps the popup from being
            // closed in the middle of the slide.
            SetPageLive(*m_recapViewCanvasGroup, true);
            m_closeButton->SetInteractable(true);
            m_backgroundButton->SetInteractable(true);
        });
    slide.SetLink(*this);
}

void MenuView::OnIngredientSelection(IngredientType type)
{
    ToggleView(MenuViewMode::SELECTION, type, true);
}

void MenuView::OnPreviousButton()
{
    ToggleView(MenuViewMode::RECAP, IngredientType::NONE, true);
}

// The selection page stays up after a choice; only its marking is refreshed.
void MenuView::OnIngredientSelected(const std::shared_ptr<const IngredientData>& ingredient)
{
    m_selectionView->RefreshSelection(ingredient);
}

// Only on the first page: the selection page is left by its previous button.
void MenuView::OnBackgroundClose()
{
    // The button's flag stands in for the page state. The close button comes through here too, so
    // both are refused from the start of ShowSelection until the recap is back in place.
    if (!m_backgroundButton->Interactable())
        return;
    Close();
    feedback::Selection();
}

} // namespace morsel
