#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace playtest {

// The views on show, by their ids.
std::string VisibleViews();

// What must hold whenever the game has settled: a broken one is described, else empty.
std::string BrokenInvariant();

// The scene's object count and the pools' idle copies, sampled at rest under the name of what
// is on screen. Pools make copies on demand up to the busiest moment, so a count may rise; one
// that rises at every sample of the same sight, across restarts too, does not stop.
class GrowthWatch
{
public:
    // Samples the scene as it is now; describes a count that keeps growing, else empty.
    std::string Sample(const engine::Scene& scene);

private:
    static constexpr std::size_t kRisesInARow = 8;
    std::map<std::string, std::vector<std::size_t>> m_counts;
};

} // namespace playtest
