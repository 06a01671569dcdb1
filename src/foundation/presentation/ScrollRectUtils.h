#pragma once

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace morsel {

class ScrollRectUtils
{
public:
    ScrollRectUtils() = delete;

    // Scrolls the view's content so that the child comes to where the content's origin was,
    // along the axes the view scrolls; the other axis keeps its place.
    static void SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child);
};

} // namespace morsel
