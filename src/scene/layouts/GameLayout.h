#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The in-level screen: the landscape behind the client row, the counters and settings at the
// top, the table with the board, the crystal ball, the bin and the tray, the effect notices
// and the boss alert over everything.
engine::Object& BuildGameLayout(engine::Object& canvas);

} // namespace morsel
