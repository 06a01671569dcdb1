/*
 * Shows the shop popup and fits it to what is on offer. Initialize looks up the parts and records
 * the popup's starting height; each Open then shows or hides the baskets, refits the popup from
 * that height and sets up the video offer. The background and the close button both go through
 * OnBackgroundClose, which asks UIManager to close the view.
 */
#include "screens/ShopView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIManager.h"
#include "screens/widgets/ButtonBinding.h"
#include "screens/widgets/ShopAdContainer.h"
#include "screens/widgets/ShopIngredientsContainer.h"

namespace morsel {

void ShopView::Initialize()
{
    engine::Object& root = GetObject();
    m_adContainer = &root.Get<ShopAdContainer>("Popup/Scroll View/Viewport/Content/AdContainer");
    m_ingredientsContainer =
        &root.Get<ShopIngredientsContainer>("Popup/Scroll View/Viewport/Content/IngredientsContainer");
    m_popup = &root.Get("Popup").Rect();
    m_popupHeight = m_popup->SizeDelta().y;
    m_buttons.push_back(BindButton(root, "Background", [this] { OnBackgroundClose(); }));
    m_buttons.push_back(BindButton(root, "Popup/CloseButton", [this] { OnBackgroundClose(); }));
}

void ShopView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    // The pointer form of any_cast gives null when the parameter is absent or not a bool, so only
    // an explicit false hides the baskets.
    const auto* withBaskets = std::any_cast<bool>(&Parameters());
    m_ingredientsContainer->GetObject().SetActive(!withBaskets || *withBaskets);
    FitPopup(!withBaskets || *withBaskets);
    m_adContainer->Setup();
}

void ShopView::FitPopup(bool withBaskets)
{
    // Starting from the stored height, not the current one, keeps repeated openings from shrinking
    // the popup further. With a height of 1000, baskets of 400 and a spacing of 20, it becomes
    // 580.
    float height = m_popupHeight;
    if (!withBaskets) {
        const auto* column =
            m_ingredientsContainer->GetObject().Parent()->GetComponent<engine::VerticalLayoutGroup>();
        height -= m_ingredientsContainer->Rect().SizeDelta().y + (column ? column->Spacing() : 0);
    }
    m_popup->SetSizeDelta({m_popup->SizeDelta().x, height});
}

void ShopView::Close()
{
    UIView::Close();
}

void ShopView::OnBackgroundClose()
{
    UIManager::Instance()->CloseView(Id());
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

} // namespace morsel
