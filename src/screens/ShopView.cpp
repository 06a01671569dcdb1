#include "screens/ShopView.h"

#include "engine/core/Object.h"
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
    m_buttons.push_back(BindButton(root, "Background", [this] { OnBackgroundClose(); }));
    m_buttons.push_back(BindButton(root, "Popup/CloseButton", [this] { OnBackgroundClose(); }));
}

void ShopView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    const auto* withBaskets = std::any_cast<bool>(&Parameters());
    m_ingredientsContainer->GetObject().SetActive(!withBaskets || *withBaskets);
    m_adContainer->Setup();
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
