#pragma once

namespace engine {
class RectTransform;
}

namespace morsel {

class TransformUtils
{
public:
    TransformUtils() = delete;

    // Local position (0, 0, 0), no rotation, scale 1: for an object just handed out by the
    // pool or moved under a new parent.
    static void Reset(engine::RectTransform& transform);
};

} // namespace morsel
