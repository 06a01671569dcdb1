#pragma once

#include "engine/core/Weak.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/utils/Poolable.h"

namespace morsel {

class Shape;

// A tray slot, lent by the pool "bottom_container_cell"; its piece is its child. The whole slot
// takes touches and hands a drag to the piece it holds, so the player need not aim at a cell.
// Components on its own object: an Image that takes hits (clear).
class BottomContainerCell final : public Poolable,
                                  public engine::BeginDragHandler,
                                  public engine::DragHandler,
                                  public engine::EndDragHandler
{
public:
    BottomContainerCell() : Poolable("bottom_container_cell") {}
    BottomContainerCell(const BottomContainerCell& other) : Poolable(other) {}

    // Destroys every piece below the slot.
    void Clear();
    // The piece in the slot, or none.
    Shape* GetShape() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    // The piece a drag began on: it leaves the slot while it is dragged.
    engine::Weak<Shape> m_dragged;
};

} // namespace morsel
