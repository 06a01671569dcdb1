/*
 * Measures a grid of equal cells and places the children in it. For measuring, Lines turns the
 * child count into columns or rows and Extent turns those into a length; Apply derives its own
 * columns and rows from the constraint, then finds each child's cell from its index. Setters
 * report a change only when the value differs, so repeating a value does nothing.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up, so a part-filled line counts: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int CeilDiv(int count, int per)
{
    return per <= 0 ? 0 : (count + per - 1) / per;
}

} // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 size)
{
    if (size == m_cellSize)
        return;
    m_cellSize = size;
    SettingChanged();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    SettingChanged();
}

void GridLayoutGroup::SetStartCorner(Corner corner)
{
    if (corner == m_startCorner)
        return;
    m_startCorner = corner;
    SettingChanged();
}

void GridLayoutGroup::SetStartAxis(Axis axis)
{
    if (axis == m_startAxis)
        return;
    m_startAxis = axis;
    SettingChanged();
}

void GridLayoutGroup::SetConstraint(Constraint constraint)
{
    if (constraint == m_constraint)
        return;
    m_constraint = constraint;
    SettingChanged();
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    // Apply divides child indices by this count, so it must never be 0.
    count = std::max(count, 1);
    if (count == m_constraintCount)
        return;
    m_constraintCount = count;
    SettingChanged();
}

int GridLayoutGroup::CellsThatFit(int axis) const
{
    const float step = m_cellSize[axis] + m_spacing[axis];
    if (step <= 0)
        return INT_MAX;
    // n cells have only n - 1 gaps, hence the one extra spacing: width 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a cell that
    // fits exactly.
    const float space = Rect().Size()[axis] - GetPadding().Along(axis) + m_spacing[axis] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(space / step)));
}

int GridLayoutGroup::Lines(int axis, int count, bool least) const
{
    const bool fixedHere = (axis == 0) == (m_constraint == Constraint::FixedColumnCount);
    if (m_constraint != Constraint::Flexible)
        return fixedHere ? m_constraintCount : CeilDiv(count, m_constraintCount);
    // The least width is one column; the preferred one is a nearly square grid, so 10 children ask
    // for 4 columns.
    if (axis == 0)
        return least ? std::min(count, 1) : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    // Rows follow from the rectangle's present width, so the height is right only once the width
    // has been set.
    return CeilDiv(count, CellsThatFit(0));
}

float GridLayoutGroup::Extent(int axis, int lines) const
{
    // Drops the gap after the last cell: 3 lines of 100 with gaps of 10 take 320, not 330.
    const float cells = lines > 0 ? (m_cellSize[axis] + m_spacing[axis]) * lines - m_spacing[axis] : 0;
    return GetPadding().Along(axis) + cells;
}

float GridLayoutGroup::MinSize(int axis) const
{
    return Extent(axis, Lines(axis, static_cast<int>(Children().size()), true));
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    return Extent(axis, Lines(axis, static_cast<int>(Children().size()), false));
}

void GridLayoutGroup::Apply()
{
    const std::vector<Object*>& children = Children();
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    int columns = 0;
    int rows = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = CeilDiv(count, columns);
    } else if (m_constraint == Constraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const bool byRows = m_startAxis == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Only the lines in use count towards alignment: where 5 columns fit but there are 3 children
    // in a row, the block is 3 wide.
    const int usedColumns =
        byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = byRows ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const glm::vec2 start{StartOffset(0, Extent(0, usedColumns) - GetPadding().Along(0)),
                          StartOffset(1, Extent(1, usedRows) - GetPadding().Along(1))};
    const bool fromRight = m_startCorner == Corner::UpperRight || m_startCorner == Corner::LowerRight;
    const bool fromBottom = m_startCorner == Corner::LowerLeft || m_startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        // Mirrors within the used block, so a part-filled last line still starts at the chosen
        // corner: of 3 columns, 0 becomes 2.
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        layout::PlaceChild(*children[i], 0, start.x + (m_cellSize.x + m_spacing.x) * column, m_cellSize.x);
        layout::PlaceChild(*children[i], 1, start.y + (m_cellSize.y + m_spacing.y) * row, m_cellSize.y);
    }
}

} // namespace engine
