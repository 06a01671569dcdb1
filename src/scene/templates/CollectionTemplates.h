#pragma once

#include "foundation/utils/PoolItem.h"
#include "scene/kit/Node.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace morsel {

// A client's portrait cell, pooled under that id (the collection's, a level card's).
kit::Node ClientCellTemplate(const std::string& poolId);
// An ingredient's portrait cell, pooled under that id; without a pool id, a fixed part of a
// row or popup, with or without its own button.
kit::Node IngredientCellTemplate(std::string name, const std::string& poolId, bool tappable);

// The pooled cells of the collection, the equipped menu and the profile pictures, built
// under the inactive holder of templates.
std::vector<PoolItem> BuildCollectionTemplates(engine::Object& templates);

} // namespace morsel
