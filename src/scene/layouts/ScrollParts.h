#pragma once

#include "engine/ui/Alignment.h"
#include "scene/kit/Node.h"
#include "scene/kit/Place.h"

#include <vector>

namespace engine {
class Object;
}

// A popup's list that scrolls up and down, shared by the screens that hold one.
namespace morsel::parts {

// How the list's column stands its entries.
struct ColumnOptions
{
    float spacing = 0;
    engine::Padding padding{};
    engine::Alignment alignment = engine::Alignment::UpperLeft;
    // Entries take the column's width, else keep their own and stand by the alignment.
    bool fitWidth = true;
};

// "Scroll View" (a scroll view, masked by its "Viewport") whose "Viewport/Content" is a column
// that grows with its entries; the entries given, if any, are its first ones.
kit::Node VerticalScroll(kit::Place place, ColumnOptions column, std::vector<kit::Node> entries = {});

// Hands a built scroll view its viewport and content.
void ConnectScroll(engine::Object& scrollView);

} // namespace morsel::parts
