#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/Poolable.h"

#include <cstdint>

namespace morsel {

// A template the pool copies, and how many copies it makes ahead when the game starts.
struct PoolItem
{
    engine::Weak<Poolable> prefab;
    std::int32_t amount = 0;
};

} // namespace morsel
