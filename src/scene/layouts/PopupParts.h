#pragma once

#include "engine/ui/Alignment.h"
#include "scene/kit/Widgets.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

// The lists and texts the popups around the levels are made of.
namespace morsel::popup {

// A vertical scroll view ("Scroll View") whose "Viewport" clips "Content"; the content grows
// downwards from the top and is dressed by the caller (a grid or a vertical layout).
kit::Node ScrollList(kit::Place place, std::function<void(engine::Object&)> dressContent);
// Dresses a scroll list's content as a grid of that many columns.
std::function<void(engine::Object&)> GridContent(int columns, glm::vec2 spacing, engine::Padding padding);

// A text revealed character by character.
kit::Node TypedText(kit::TextOptions options, float charactersPerSecond = 45);

// A picture of one colour with the rarity's pattern over it ("Pattern", a raw image).
kit::Node PatternedBack(kit::Place place);

// The small plate of an ingredient's level ("+n"), with its component.
kit::Node LevelPlate(kit::Place place);

} // namespace morsel::popup
