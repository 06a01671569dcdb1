/*
 * Finds the piece among the slot's children and passes a drag on to it. The piece is looked up
 * once when the drag begins; the later drag events go to that same piece until the drag ends or
 * the slot is cleared.
 */
#include "play/BottomContainerCell.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "play/Shape.h"

#include <vector>

namespace morsel {

void BottomContainerCell::Clear()
{
    std::vector<Shape*> shapes;
    GetObject().GetComponentsInChildren(shapes, true);
    for (Shape* shape : shapes) {
        shape->ReleaseIngredients();
        engine::Scene::Current()->Destroy(shape->GetObject());
    }
    m_dragged.Reset();
}

Shape* BottomContainerCell::GetShape() const
{
    // A piece marked for destruction can still be a child for a while, so it is passed over in
    // favour of its replacement.
    for (std::size_t i = 0; i < GetObject().ChildCount(); ++i)
        if (Shape* shape = GetObject().Child(i).GetComponent<Shape>();
            shape && !shape->GetObject().IsPendingDestroy())
            return shape;
    return nullptr;
}

void BottomContainerCell::OnBeginDrag(engine::PointerEventData& eventData)
{
    m_dragged = GetShape();
    if (Shape* shape = m_dragged.Get())
        shape->OnBeginDrag(eventData);
}

void BottomContainerCell::OnDrag(engine::PointerEventData& eventData)
{
    if (Shape* shape = m_dragged.Get())
        shape->OnDrag(eventData);
}

void BottomContainerCell::OnEndDrag(engine::PointerEventData& eventData)
{
    if (Shape* shape = m_dragged.Get())
        shape->OnEndDrag(eventData);
    m_dragged.Reset();
}

} // namespace morsel
