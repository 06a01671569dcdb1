#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
}

namespace morsel {

class GridCell;
class Ingredient;

// One cell of a piece, carrying one ingredient. While its piece is dragged it finds the board
// cell under it every frame; the piece then has it lit with whether it may drop there. A
// client's attack cell is one too.
// Children: "Background" (Image), "Outline" (Image).
class ShapeCell final : public engine::Component
{
public:
    ShapeCell() = default;
    ShapeCell(const ShapeCell& other) : Component(other) {}

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Setup(glm::ivec2 coord) { m_coord = coord; }
    void SetDragging(bool isDragging);
    // Takes the ingredient as its child, inset, over a background of the ingredient's colour.
    void SetIngredient(Ingredient* ingredient);
    void SetCrystalBallMode(bool crystalBallMode);
    // Lets go of the board cell below, which returns to its rest colour.
    void ResetBelowCell();
    // The placement rule: whether this cell may drop on the board cell below.
    bool CanTransferIngredient() const;
    // The same rule for a cell carrying that ingredient over that board cell.
    static bool CanDropOn(const Ingredient* carried, const GridCell& below);
    // Replaces what the cell below holds with this cell's ingredient.
    void PutIngredientOnGrid();

    Ingredient* GetIngredient() const { return m_ingredient.Get(); }
    glm::ivec2 Coord() const { return m_coord; }
    GridCell* BelowCell() const { return m_belowCell.Get(); }
    bool IsDragging() const { return m_isDragging; }

private:
    friend class Shape;
    void FindBelowCell();
    // Lights the board cell below with the placement answer, or lets it rest.
    void LightBelowCell(bool lit);

    bool m_isDragging = false;
    engine::Weak<GridCell> m_belowCell;
    engine::Weak<Ingredient> m_ingredient;
    glm::ivec2 m_coord{0};
    engine::Image* m_backgroundImage = nullptr;
    engine::Image* m_outlineImage = nullptr;
};

} // namespace morsel
