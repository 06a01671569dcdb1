#pragma once

#include "foundation/utils/PoolItem.h"

#include <vector>

namespace engine {
class Object;
}

namespace morsel {

// The notice of a fired ingredient effect ("ingredient_notification"): the ingredient on a
// plate of its type's colour, with the effect's words. Built under the holder, which keeps it
// out of sight, with the copies the pool makes ahead.
std::vector<PoolItem> BuildNotificationTemplates(engine::Object& holder);

} // namespace morsel
