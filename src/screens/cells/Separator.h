#pragma once

#include "foundation/utils/Poolable.h"

namespace morsel {

// Marks a separating line between groups of a list, pooled under "separator".
class Separator : public Poolable
{
public:
    static constexpr const char* c_poolId = "separator";

    Separator() : Poolable(c_poolId) {}
    Separator(const Separator& other) : Poolable(other) {}
};

} // namespace morsel
