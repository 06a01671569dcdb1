#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The world selection popup: a carousel of world cards between two arrows.
engine::Object& BuildWorldSelectionLayout(engine::Object& canvas);

} // namespace morsel
