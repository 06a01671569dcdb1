#pragma once

#include "foundation/utils/PoolItem.h"

#include <vector>

namespace engine {
class Object;
}

namespace morsel {

// The pooled pieces of the board, built as templates under the given (inactive) object: the board
// cell, the ingredient and the obstacle, and the tray slot. Returns them with the number of
// copies the pool makes ahead.
std::vector<PoolItem> BuildBoardTemplates(engine::Object& templates);

} // namespace morsel
