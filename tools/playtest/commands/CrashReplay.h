#pragma once

namespace playtest {

// Has a run that crashes (a fault, an abort or a sanitizer's report) print the
// command line that replays it, before it dies as it would have.
void TellReplayOnCrash(int argc, char** argv);

} // namespace playtest
