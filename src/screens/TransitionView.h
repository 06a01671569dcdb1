#pragma once

#include "foundation/presentation/UIView.h"

#include <any>
#include <string>

namespace morsel {

// A screen that hands over to another exclusive screen as soon as it has appeared. Opened with
// a view id, or with a pair of a view id and that view's parameter.
class TransitionView : public UIView
{
public:
    TransitionView() = default;
    TransitionView(const TransitionView& other) : UIView(other) {}

    void Open(std::any parameters) override;
    void OpenComplete() override;

private:
    std::string m_nextView;
    std::any m_nextViewParameters;
};

} // namespace morsel
