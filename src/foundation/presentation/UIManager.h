#pragma once

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/content/IdList.h"
#include "foundation/presentation/UIView.h"
#include "foundation/utils/Singleton.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// Finds the views by their ids (which the "ViewIds" table must list) and keeps one exclusive
// current view: opening another closes it first, and opens the new one once the old one has
// reported closed. Every other view opens and closes additively over it. The views are the
// UIViews under the target canvas, inactive ones included, gathered when the manager is made;
// they are the scene's, not the manager's.
class UIManager final : public Singleton<UIManager>
{
public:
    UIManager() = default;
    UIManager(const UIManager& other) : Singleton(other), m_targetCanvas(other.m_targetCanvas) {}

    // Authored on the scene; else the first canvas of the scene.
    void SetTargetCanvas(engine::Canvas* canvas) { m_targetCanvas = canvas; }

    void OnCreate() override;
    void OnDestroy() override;

    // Exclusive navigation: "loading", "home" and "game".
    void OpenView(const std::string& viewId, std::any parameters = {});
    // Opens the view over whatever is shown, unless it is opened (or still closing).
    void OpenViewAdditive(std::string_view view, std::any parameters = {});
    // Starts closing the view if it is opened.
    void CloseView(std::string_view view);
    // None for an id the table does not list or no view has.
    UIView* GetView(std::string_view id) const;
    // The exclusive view shown or closing, or none.
    UIView* CurrentView() const { return m_currentView.Get(); }

private:
    void CloseCurrentView();
    void OnCurrentViewClosed();
    void ApplyMatchRule();

    engine::Weak<engine::Canvas> m_targetCanvas;
    std::vector<engine::Weak<UIView>> m_views;
    engine::Weak<UIView> m_currentView;
    std::optional<std::string> m_nextViewId;
    std::any m_nextViewParameters;
    std::optional<ViewIds> m_ids;
    engine::Weak<engine::CanvasScaler> m_canvasScaler;
    engine::Subscription m_currentViewClosed;
};

} // namespace morsel
