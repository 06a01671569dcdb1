#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The settings popup: five switches, the links, the quit button, and the development controls
// along the top of the screen.
engine::Object& BuildSettingsLayout(engine::Object& canvas);

} // namespace morsel
