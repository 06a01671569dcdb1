#pragma once

#include "engine/core/Weak.h"
#include "engine/particles/ParticleSystem.h"

#include <string>

namespace morsel {

// An effect the particle manager can make: its id (listed in "ParticleIds") and the
// template it copies, authored with the scene.
struct ParticleData
{
    std::string Id;
    engine::Weak<engine::ParticleSystem> Prefab;
};

} // namespace morsel
