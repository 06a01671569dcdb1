#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/ChildLink.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class CarouselCell;

// A horizontal row of items, one centred at a time. A swipe moves at most one item
// on; a slow drag settles on the nearest. Cells are copies of a template, made for
// the items in view and reused. Moves on unscaled time. See CarouselView for a
// carousel over a list of items.
class Carousel : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler
{
public:
    Carousel() = default;
    Carousel(const Carousel& other);

    // Raised with the new index whenever another item becomes the centred one.
    Event<int> OnIndexChanged;

    // A child carrying a CarouselCell; it is kept hidden and copied for each item in view.
    void SetCellTemplate(Object* cell);
    // Distance between the centres of neighbouring items.
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);

    int ItemCount() const { return m_count; }
    int CurrentIndex() const { return m_index; }
    // In items: 2 when the third item is centred, 2.5 half way to the fourth.
    float Position() const { return m_position; }
    // Glides to an item in a straight line over `seconds` (at once for 0), then calls back.
    void ScrollTo(int index, float seconds, std::function<void()> onComplete = {});
    bool IsDragEnabled() const { return m_dragEnabled; }
    void SetDragEnabled(bool enabled);
    // Shows every visible cell's item again.
    void RefreshCells();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnEnable() override { PlaceCells(); }
    void OnDisable() override { m_dragging = false; }
    void OnUpdate() override;
    void OnRectChanged() override { PlaceCells(); }

protected:
    void SetItemCount(int count);
    virtual void RefreshCell(CarouselCell& cell, int index) = 0;

private:
    struct Glide
    {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
        bool easeOut = false;
        std::function<void()> onComplete;
    };

    void SetPosition(float position);
    void Animate(float target, float seconds, bool easeOut, std::function<void()> onComplete);
    void AdoptCopiedCells();
    void PlaceCells();
    CarouselCell* TakeCell();
    float LocalX(glm::vec2 screenPoint) const;

    ChildLink m_template;
    float m_spacing = 400;
    bool m_dragEnabled = true;

    int m_count = 0;
    int m_index = 0;
    float m_position = 0;
    std::vector<Weak<CarouselCell>> m_cells;
    bool m_gliding = false;
    Glide m_glide;
    bool m_dragging = false;
    float m_dragStartPosition = 0;
    int m_dragStartIndex = 0;
    float m_pointerStart = 0;
    float m_velocity = 0; // items per second
    double m_lastDragTime = 0;
};

} // namespace engine
