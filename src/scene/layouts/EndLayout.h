#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The result of a level, won ("success") or lost ("fail"): the level's name, the chef, clients
// fed, turns used and the loot, with a stamp that lands as it appears.
engine::Object& BuildEndLayout(engine::Object& canvas, bool success);

} // namespace morsel
