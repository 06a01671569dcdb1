#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The continue offer at a level's first failure: more turns for a video or for diamonds.
engine::Object& BuildMessageFailLayout(engine::Object& canvas);

} // namespace morsel
