#pragma once

#include "foundation/content/TutorialPhaseData.h"

#include <vector>

namespace morsel {

// The tutorial's phases: the messages of each step and whether it goes on by itself, as the
// packed "Texts/TutorialSteps" lists them, with the element each step points at and the
// place of its message. Phase 0 is the first-run level, phase 1 the home screen, phase 2 the
// reward reveal. Empty, with a log line, when the file cannot be used.
std::vector<TutorialPhaseData> TutorialPhases();
// The closing congratulations' own steps ("congratulations" in the same list), without holes.
TutorialPhaseData CongratulationsPhase();

} // namespace morsel
