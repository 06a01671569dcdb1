#include "engine/ui/CanvasSystem.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

CanvasSystem::CanvasSystem(Scene& /*scene*/) {}

void CanvasSystem::Add(Canvas& canvas)
{
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end())
        m_canvases.emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas& canvas)
{
    std::erase_if(m_canvases, [&](const Weak<Canvas>& item) { return !item || item.Get() == &canvas; });
}

void CanvasSystem::Draw(DrawContext& context)
{
    // By sort order, those of one order as they were enabled. Inserted in place rather
    // than stable-sorted, which would take a buffer from the heap at every frame.
    m_order.clear();
    for (const auto& canvas : m_canvases) {
        // A canvas inside another draws as part of it.
        const Object* parent = canvas ? canvas->GetObject().Parent() : nullptr;
        if (!canvas || (parent && parent->GetComponentInParent<Canvas>()))
            continue;
        const auto place =
            std::upper_bound(m_order.begin(), m_order.end(), canvas->SortOrder(),
                             [](int order, const Canvas* other) { return order < other->SortOrder(); });
        m_order.insert(place, canvas.Get());
    }
    for (Canvas* canvas : m_order)
        canvas->Draw(context);
    OnOverlay.Raise(context);
    ++m_drawnFrames;
}

} // namespace engine
