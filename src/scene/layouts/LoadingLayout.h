#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The loading screen: the title over the sky, the bar and a word while it fills.
engine::Object& BuildLoadingLayout(engine::Object& canvas);

} // namespace morsel
