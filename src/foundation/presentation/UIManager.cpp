/*
 * Gathers the views at creation and then runs the exclusive view as a small state machine.
 * OpenView parks the request in m_nextViewId and closes the current view; its closed event calls
 * OpenView again, which now finds no current view and opens the parked one. Additive views bypass
 * that state and are opened and closed directly.
 */
#include "foundation/presentation/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace morsel {
namespace {

// Screens no longer than this (long side over short side) are laid out to their height, so
// that a wide tablet does not cut the top and bottom of a portrait screen.
constexpr float kMatchHeightMaxRatio = 1.6f;

} // namespace

void UIManager::OnCreate()
{
    Singleton::OnCreate();
    // An object that did not become the instance stops here, with no views and no id table.
    if (Instance() != this)
        return;
    if (!m_targetCanvas)
        m_targetCanvas = engine::Scene::Current()->FindObjectOfType<engine::Canvas>();
    if (!m_targetCanvas)
        engine::Log::Warning("Target Canvas not Specified for UIManager and no canvas found in scene");

    m_ids = IdList::Load<ViewIds>();
    if (!m_ids) {
        engine::Log::Error("ViewIds file not found in Resources");
        return;
    }
    if (!m_targetCanvas)
        return;

    engine::Object& canvas = m_targetCanvas->GetObject();
    std::vector<UIView*> views;
    canvas.GetComponentsInChildren(views, true);
    m_views.assign(views.begin(), views.end());
    m_canvasScaler = canvas.GetComponent<engine::CanvasScaler>();
    ApplyMatchRule();
}

void UIManager::ApplyMatchRule()
{
    if (!m_canvasScaler)
        return;
    const engine::ScreenInfo& screen = engine::Scene::Current()->Screen();
    const auto longSide = static_cast<float>(std::max(screen.width, screen.height));
    const auto shortSide = static_cast<float>(std::min(screen.width, screen.height));
    // 2048 by 1536 gives about 1.33 and matches the height; 1920 by 1080 gives about 1.78 and
    // keeps the scaler's own setting. The first test avoids a division by zero.
    if (shortSide > 0 && longSide / shortSide <= kMatchHeightMaxRatio)
        m_canvasScaler->SetMatchWidthOrHeight(1);
}

void UIManager::OnDestroy()
{
    m_currentViewClosed.Reset();
}

UIView* UIManager::GetView(std::string_view id) const
{
    if (!m_ids || !m_ids->Exists(id))
        return nullptr;
    for (const engine::Weak<UIView>& view : m_views)
        if (view && view->Id() == id)
            return view.Get();
    return nullptr;
}

void UIManager::OpenView(const std::string& viewId, std::any parameters)
{
    // Asking for the current view again is ignored together with its parameters, even while it is
    // closing, because m_currentView stays set until the closed event.
    if (m_currentView && m_currentView->Id() == viewId)
        return;
    // A request made while another is parked replaces it, so the last one wins.
    m_nextViewId = viewId;
    m_nextViewParameters = std::move(parameters);
    if (m_currentView) {
        CloseCurrentView();
        return;
    }

    m_currentView = GetView(*m_nextViewId);
    if (!m_currentView) {
        engine::Log::Warning("Unknown view : {}", *m_nextViewId);
        return;
    }
    m_currentViewClosed = m_currentView->OnViewClosed().Subscribe([this] { OnCurrentViewClosed(); });
    // Cleared before opening; a leftover id would make OnCurrentViewClosed open this same view
    // again when it closes.
    m_nextViewId.reset();
    m_currentView->Open(std::move(m_nextViewParameters));
    m_nextViewParameters.reset();
}

void UIManager::CloseCurrentView()
{
    m_currentView->Close();
}

void UIManager::OnCurrentViewClosed()
{
    m_currentViewClosed.Reset();
    // Has to be cleared before OpenView is called below, which would otherwise try to close the
    // old view again instead of opening the next.
    m_currentView = nullptr;
    if (!m_nextViewId)
        return;
    // Runs inside the old view's closing step, so the next view opens in the same frame.
    const std::string next = *m_nextViewId;
    // Passes the local copy because OpenView takes the id by reference and resets m_nextViewId on
    // its way.
    OpenView(next, std::move(m_nextViewParameters));
}

void UIManager::OpenViewAdditive(std::string_view view, std::any parameters)
{
    UIView* found = GetView(view);
    if (!found) {
        engine::Log::Warning("Unknown view : {}", view);
        return;
    }
    if (found->IsOpened())
        return;
    // The popup opened last draws over the others and takes the touches.
    found->GetObject().SetAsLastSibling();
    found->Open(std::move(parameters));
}

void UIManager::CloseView(std::string_view view)
{
    UIView* found = GetView(view);
    if (!found) {
        engine::Log::Warning("Unknown view : {}", view);
        return;
    }
    if (found->IsOpened())
        found->Close();
}

} // namespace morsel
