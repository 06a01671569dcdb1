#pragma once

#include "engine/ui/LayoutGroup.h"

#include <glm/glm.hpp>

namespace engine {

// Places the children in cells of one size, filling rows (or columns) from a start
// corner, optionally with a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
    };
    enum class Axis
    {
        Horizontal, // fill a row, then the next
        Vertical,   // fill a column, then the next
    };
    enum class Constraint
    {
        Flexible, // as many columns as fit the width
        FixedColumnCount,
        FixedRowCount,
    };

    glm::vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(glm::vec2 size);
    glm::vec2 Spacing() const { return m_spacing; }
    void SetSpacing(glm::vec2 spacing);
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner);
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis axis);
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint);
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count);

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1; }

protected:
    void Apply() override;

private:
    // Columns (axis 0) or rows (axis 1) for this many children; `least` for the
    // narrowest grid allowed rather than the preferred one.
    int Lines(int axis, int count, bool least) const;
    // How many cells fit along an axis of the group's rectangle.
    int CellsThatFit(int axis) const;
    float Extent(int axis, int lines) const;

    glm::vec2 m_cellSize{100, 100};
    glm::vec2 m_spacing{0, 0};
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace engine
