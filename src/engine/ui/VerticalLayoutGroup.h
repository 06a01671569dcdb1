#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Places the children in a column, from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace engine
