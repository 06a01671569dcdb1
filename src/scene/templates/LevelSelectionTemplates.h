#pragma once

#include "foundation/utils/PoolItem.h"

#include <vector>

namespace engine {
class Object;
}

namespace morsel {

// The pooled parts of the level selection: the level card, the ingredient type icon and the
// mark that more clients come, built under the holder of the templates.
std::vector<PoolItem> BuildLevelSelectionTemplates(engine::Object& holder);

} // namespace morsel
