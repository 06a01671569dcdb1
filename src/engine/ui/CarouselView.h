#pragma once

#include "engine/ui/Carousel.h"

#include <utility>
#include <vector>

namespace engine {

// A carousel over a list of items: each visible cell (of type Cell, deriving from
// CarouselCell) is shown its item through Cell::Refresh(const Item&).
template <typename Item, typename Cell> class CarouselView : public Carousel
{
public:
    void Setup(std::vector<Item> items)
    {
        m_items = std::move(items);
        SetItemCount(static_cast<int>(m_items.size()));
        RefreshCells();
    }
    const std::vector<Item>& Items() const { return m_items; }

protected:
    void RefreshCell(CarouselCell& cell, int index) override
    {
        if (auto* typed = dynamic_cast<Cell*>(&cell))
            typed->Refresh(m_items[static_cast<std::size_t>(index)]);
    }

private:
    std::vector<Item> m_items;
};

} // namespace engine
