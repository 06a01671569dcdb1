/*
 * Records a yes or no to analytics, then applies it and closes. Both answers mark the question as
 * seen, which tells a refusal from a question never answered. The save is forced before the device
 * services are consulted, so the answer is kept even where there are none.
 */
#include "screens/ConsentView.h"

#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceServices.h"
#include "foundation/presentation/UIManager.h"
#include "progress/SaveManager.h"
#include "screens/widgets/ButtonBinding.h"

namespace morsel {

void ConsentView::Initialize()
{
    engine::Object& root = GetObject();
    m_buttons.push_back(BindButton(root, "Popup/AcceptButton", [this] { OnAnswer(true); }));
    m_buttons.push_back(BindButton(root, "Popup/DeclineButton", [this] { OnAnswer(false); }));
}

void ConsentView::OnAnswer(bool accepted)
{
    SaveManager::SetSawGDPR(true);
    SaveManager::SetAcceptedGDPR(accepted);
    SaveManager::ForceSave();
    if (engine::DeviceServices* services = engine::DeviceServices::Current())
        services->GetAnalytics().SetCollectionEnabled(accepted);
    UIManager::Instance()->CloseView(Id());
}

} // namespace morsel
