#pragma once

#include "foundation/utils/PoolItem.h"
#include "scene/kit/Node.h"

#include <vector>

namespace engine {
class Object;
}

namespace morsel {

// The templates of the table: a client and a boss (portrait, request bubble with its satiety
// gauge, countdown badge, attack cell), the slot that holds one, the three pickups of a drop
// and an attack's shot. Built under the holder, which keeps them out of sight, and returned
// with the copies the pool makes ahead.
std::vector<PoolItem> BuildClientTemplates(engine::Object& holder);

// The row of client slots, side by side and sharing its width, named "ClientContainer": the
// in-level layout places it over the table.
kit::Node ClientRow(kit::Place place);

} // namespace morsel
