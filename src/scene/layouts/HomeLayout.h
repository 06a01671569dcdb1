#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The home screen: the player and the purses at the top, the missions and the collection, the
// chosen world in the middle, the play button, and the menu, upgrades and shop on the table.
engine::Object& BuildHomeLayout(engine::Object& canvas);

} // namespace morsel
