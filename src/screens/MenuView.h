#pragma once

#include "engine/core/Event.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/presentation/UIView.h"

#include <memory>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace morsel {

struct IngredientData;
class MenuRecapView;
class MenuSelectionView;

// The "menu" popup: the ingredient equipped for each type, and for one type the page of
// owned ingredients to choose from. Ingredients are equipped from their details, which offer
// it only while the selection page is on show.
//
// Children: "Popup/Content/MenuRecapView" and "Popup/Content/MenuSelectionView" (the pages,
// each with a group), "Popup/CloseButton", "Popup/PreviousButton", "Background" (buttons).
class MenuView final : public UIView
{
public:
    enum class MenuViewMode
    {
        RECAP = 0,
        SELECTION = 1,
    };

    MenuView() = default;
    MenuView(const MenuView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    void ToggleView(MenuViewMode mode, IngredientType type, bool animated);
    void OnPreviousButton();
    void OnBackgroundClose();
    void OnIngredientSelection(IngredientType type);
    void OnIngredientSelected(const std::shared_ptr<const IngredientData>& ingredient);

private:
    void ShowSelection(IngredientType type, bool animated);
    void ShowRecap(bool animated);
    static void SetPageLive(engine::CanvasGroup& page, bool live);
    // The recap page closes the popup up under the rows it shows; the selection page has the
    // full height for its grid.
    void FitPopupTo(MenuViewMode mode);

    MenuRecapView* m_recapView = nullptr;
    MenuSelectionView* m_selectionView = nullptr;
    engine::CanvasGroup* m_recapViewCanvasGroup = nullptr;
    engine::CanvasGroup* m_selectionViewCanvasGroup = nullptr;
    engine::RectTransform* m_recapViewRectTransform = nullptr;
    engine::RectTransform* m_selectionViewRectTransform = nullptr;
    engine::RectTransform* m_popup = nullptr;
    float m_fullHeight = 0;
    const engine::Object* m_recapRows = nullptr;
    float m_roomAroundPages = 0;
    engine::Button* m_closeButton = nullptr;
    engine::Button* m_previousButton = nullptr;
    engine::Button* m_backgroundButton = nullptr;
    engine::Subscription m_selectionAsked;
    engine::Subscription m_selected;
    engine::Subscription m_closeClick;
    engine::Subscription m_previousClick;
    engine::Subscription m_backgroundClick;
};

} // namespace morsel
