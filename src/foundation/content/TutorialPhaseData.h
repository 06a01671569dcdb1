#pragma once

#include "foundation/content/TutorialRefPosUtils.h"

#include <string>
#include <vector>

namespace morsel {

// One step of a tutorial phase: the hole in the darkened screen, where its messages stand,
// the keys of the messages shown one after another, and whether the step goes on by itself
// once they have been read.
struct TutorialStep
{
    TutorialRefPos MaskPos = TutorialRefPos::NONE; // NONE: no hole
    TutorialRefPos MessagePos = TutorialRefPos::NONE;
    std::vector<std::string> Messages;
    bool AutomaticallyGoToNextStep = false;
};

// The steps of one tutorial phase, set with the scene.
struct TutorialPhaseData
{
    std::vector<TutorialStep> Steps;
};

} // namespace morsel
