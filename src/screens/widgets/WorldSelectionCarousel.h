#pragma once

#include "engine/ui/CarouselView.h"
#include "screens/cells/WorldSelectionCell.h"

#include <memory>

namespace morsel {

struct WorldData;

// The world selection's carousel: one card per world.
class WorldSelectionCarousel final
    : public engine::CarouselView<std::shared_ptr<const WorldData>, WorldSelectionCell>
{
public:
    WorldSelectionCarousel() = default;
    WorldSelectionCarousel(const WorldSelectionCarousel& other) : CarouselView(other) {}
};

} // namespace morsel
