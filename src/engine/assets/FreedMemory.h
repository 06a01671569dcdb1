#pragma once

namespace engine {

// Hands the memory freed by a burst of loading back to the system. Decoding on a
// worker thread leaves large freed blocks in that thread's heap, which would
// otherwise stay counted against the game for its whole life.
void ReturnFreedMemory();

// Makes every large block (decoded pictures and sounds, page pixels) a mapping of its
// own, given back to the system the moment it is freed. Left alone, the allocator
// raises that bar each time such a block is freed, so that later ones of that size
// come from the heaps and stay resident after they are gone. Called once, first thing.
void ReturnLargeBlocksWhenFreed();

} // namespace engine
