/*
 * Measures the content and the child in the scroll view's own space and writes the difference into
 * the content's anchored position, for the axes that scroll.
 */
#include "foundation/presentation/ScrollRectUtils.h"

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace morsel {

void ScrollRectUtils::SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child)
{
    engine::Object* content = scroller.Content();
    if (!content)
        return;
    // Reading places brings every pending layout up to date first.
    const engine::RectTransform& view = scroller.Rect();
    const glm::vec3 contentPlace = view.InverseTransformPoint(content->Rect().Position());
    const glm::vec3 childPlace = view.InverseTransformPoint(child.Position());
    glm::vec2 position = content->Rect().AnchoredPosition();
    if (scroller.Horizontal())
        position.x = contentPlace.x - childPlace.x;
    // With the content at y 100 and the child at y -200 in view space, the new y is 100 - (-200) =
    // 300.
    if (scroller.Vertical())
        position.y = contentPlace.y - childPlace.y;
    content->Rect().SetAnchoredPosition(position);
}

} // namespace morsel
