/*
 * Runs the collection popup by passing its own opening, refresh and tab choice on to the tabs. The
 * tabs are gathered in Initialize, refreshed in Open and built in OnStart. A tap on a tab comes
 * back through a static event, which this view listens to only while open.
 */
#include "screens/CollectionView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "progress/PlayerCollection.h"
#include "screens/CloseButton.h"
#include "screens/CollectionTabView.h"
#include "screens/Feedback.h"

#include <chrono>

namespace morsel {

void CollectionView::Initialize()
{
    GetObject().Get("Popup/TabViews").GetComponentsInChildren(m_tabViews, true);
    m_background =
        GetObject().Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundClose(); });
    m_closeClick = WireCloseButton(GetObject(), [this] { OnBackgroundClose(); });
}

// The first time the popup is live, after its first opening's refresh.
void CollectionView::OnStart()
{
    const auto start = std::chrono::steady_clock::now();
    for (CollectionTabView* tab : m_tabViews)
        tab->Setup();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    engine::Log::Info("Loaded collection in {}ms", elapsed.count());
    // Selected without animation, since the popup is just appearing.
    if (!m_tabViews.empty())
        m_tabViews.back()->SetSelected(true, false);
}

void CollectionView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    m_tabSelected = CollectionTabView::OnTabViewSelected.Subscribe(
        [this](CollectionTabView* view) { OnTabViewSelected(view); });
    for (CollectionTabView* tab : m_tabViews)
        tab->Refresh();
}

void CollectionView::Close()
{
    UIView::Close();
    // Clearing waits for the close, so the new marks are still there for the tabs to read while
    // the popup is open.
    feedback::Player<PlayerCollection>().ClearNewCollection();
    m_tabSelected = {};
}

void CollectionView::OnTabViewSelected(CollectionTabView* view)
{
    // Every tab is told, and those whose state does not change return at once.
    for (CollectionTabView* tab : m_tabViews)
        tab->SetSelected(tab == view, true);
}

void CollectionView::OnBackgroundClose()
{
    Close();
    feedback::Selection();
}

} // namespace morsel
