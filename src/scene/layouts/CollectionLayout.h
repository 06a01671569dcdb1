#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The collection popup with its two tabs.
engine::Object& BuildCollectionLayout(engine::Object& canvas);

} // namespace morsel
