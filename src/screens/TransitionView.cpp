#include "screens/TransitionView.h"

#include "foundation/presentation/UIManager.h"

#include <utility>

namespace morsel {

void TransitionView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    if (const auto* view = std::any_cast<std::string>(&Parameters())) {
        m_nextView = *view;
        m_nextViewParameters.reset();
    } else if (const auto* pair = std::any_cast<std::pair<std::string, std::any>>(&Parameters())) {
        m_nextView = pair->first;
        m_nextViewParameters = pair->second;
    }
}

void TransitionView::OpenComplete()
{
    UIView::OpenComplete();
    UIManager& views = *UIManager::Instance();
    // As the current screen it is closed by the opening of the next one.
    if (views.CurrentView() != this)
        Close();
    views.OpenView(m_nextView, m_nextViewParameters);
}

} // namespace morsel
