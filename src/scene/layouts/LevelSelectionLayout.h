#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The level selection popup: the difficulty switch over a scroll of level cards.
engine::Object& BuildLevelSelectionLayout(engine::Object& canvas);
// The energy offer: a video or diamonds for energy.
engine::Object& BuildMessageEnergyLayout(engine::Object& canvas);

} // namespace morsel
