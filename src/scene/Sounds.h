#pragma once

#include "foundation/presentation/SoundAsset.h"

#include <vector>

namespace morsel {

// Every sound of the game with how it plays: music loops on the "Music" group,
// effects on "Effects" with as many copies as may overlap.
std::vector<SoundAsset> SoundList();

} // namespace morsel
