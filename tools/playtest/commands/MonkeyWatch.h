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

// A settled screen that no touch can lead on from: nothing a finger reaches, or a level of a
// world waiting for a move where no tray piece fits and the bin is out of reach. Described,
// else empty.
std::string DeadEnd(engine::Scene& scene);

// The scene's objects and the pools' idle copies, sampled at rest under the name of what is on
// screen, in a level with the level and its board. The objects leave out the pool and what shows
// the level's state (ingredients, pieces, clients), which come and go with the play. Pools make
// copies on demand up to the busiest moment, so a count may rise; one that rises at every sample
// of the same kind of rest, across restarts too, does not stop. Nor do objects that rise from
// each rest to the next of its kind within a start, at every such pair in a row across starts.
class GrowthWatch
{
public:
    // Samples the scene as it is now; describes a count that keeps growing, else empty.
    std::string Sample(const engine::Scene& scene);
    // The game started again: the scene it counts is a new one.
    void Restarted() { m_lastThisStart.clear(); }

private:
    static constexpr std::size_t kRisesInARow = 8;
    std::map<std::string, std::vector<std::size_t>> m_counts;
    // By kind of rest: the objects at the last one since the game started, and the rises in a
    // row from one rest to the next within a start, across starts.
    std::map<std::string, std::size_t> m_lastThisStart;
    std::map<std::string, std::size_t> m_risesWithinStarts;
};

} // namespace playtest
