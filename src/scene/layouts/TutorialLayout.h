#pragma once

namespace engine {
class Object;
}

namespace morsel {

struct TutorialPhaseData;

// The tutorial overlay and the closing congratulations, over every other screen.
engine::Object& BuildTutorialLayout(engine::Object& canvas);
engine::Object& BuildCongratulationsLayout(engine::Object& canvas, const TutorialPhaseData& phase);

} // namespace morsel
