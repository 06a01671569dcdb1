#pragma once

namespace engine {

// Hands the memory freed by a burst of loading back to the system. Decoding on a
// worker thread leaves large freed blocks in that thread's heap, which would
// otherwise stay counted against the game for its whole life.
void ReturnFreedMemory();

} // namespace engine
