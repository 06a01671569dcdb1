#pragma once

#include "foundation/presentation/ParticleData.h"

#include <vector>

namespace engine {
class Object;
}

namespace morsel {

// Builds the effects of level play as inactive templates under the holder (obstacles
// landing and breaking, ingredients glowing and shot, the shield, clients leaving and
// satisfied, the grid's whirlwind, a tray piece shot) and returns them by their ids for
// the particle manager. Sizes are in layout units of the reference canvas, where a board
// cell is about 160 units wide.
std::vector<ParticleData> BuildLevelParticles(engine::Object& holder);

} // namespace morsel
