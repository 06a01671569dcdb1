#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The shop popup: free diamonds for a video over the two ingredient baskets.
engine::Object& BuildShopLayout(engine::Object& canvas);

} // namespace morsel
