#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Places the children in a row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace engine
