#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Object;
class RectTransform;
} // namespace engine

namespace morsel {

class Grid;
class ShapeCell;
struct IngredientData;

// A piece: cells copied from a template and turned by a quarter-turn multiple, each carrying an
// ingredient. The same class is a tray piece the player drags onto the board, the crystal
// ball's preview, and a client's request pattern. Children: the template's cells, in layout
// order; a child without a ShapeCell is a hole. Components on its own object: GridLayoutGroup
// (from the lower left, by rows, a fixed column count).
class Shape final : public engine::Component,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler
{
public:
    using IngredientList = std::vector<std::shared_ptr<const IngredientData>>;
    // [x][y]; none at a hole.
    using CellArray = std::vector<std::vector<ShapeCell*>>;

    Shape() = default;
    Shape(const Shape& other) : Component(other), m_maxIngredients(other.m_maxIngredients) {}

    // The most distinct ingredients the piece draws (a template's value).
    void SetMaxIngredients(std::int32_t count) { m_maxIngredients = count; }
    std::int32_t MaxIngredients() const { return m_maxIngredients; }

    void OnCreate() override;
    void OnLateUpdate() override;

    // Builds the cells at a rotation of 0, 90, 180 or 270 degrees. Their records come from the
    // list when one is given, one per cell in order, else from a fresh choice of the supply.
    void Setup(int rotation, bool interactable, bool isRequest, int ingredientCount,
               const std::shared_ptr<const IngredientList>& ingredients = nullptr);
    // The preview look: cells' backgrounds only, closer together, not draggable.
    void SetCrystalBallMode(bool crystalBallMode);
    // The cells holding an ingredient.
    int GetIngredientCount() const;
    // Gives the ingredients still on the cells back to their pool, before the piece is destroyed.
    void ReleaseIngredients();
    // Every cell may drop on the board cell below it.
    bool CanTransferIngredients() const;
    // Some place on the board takes the whole piece, as it is turned now.
    bool FitsOnBoard(const Grid& grid) const;
    // The anchored position under the board that puts the piece above a screen point.
    glm::vec2 GetAnchoredPosFromMouse(glm::vec2 mousePos) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    const CellArray& Cells() const { return m_cells; }
    engine::RectTransform& GetRectTransform() const;
    // The records of the cells, in the order they were filled.
    const std::shared_ptr<IngredientList>& Ingredients() const { return m_ingredients; }
    int InitialRotation() const { return static_cast<int>(m_initialRotation); }
    bool IsInteractable() const { return m_interactable; }
    bool IsDragging() const { return m_isDragging; }

private:
    template <typename Visit> void ForEachCell(Visit visit) const;
    float HeightOnScreen() const;
    void FollowFinger(glm::vec2 screenPos);
    void PlaceAllOnGrid();
    void GoBack();

    std::int32_t m_maxIngredients = 3;
    CellArray m_cells;
    engine::GridLayoutGroup* m_layout = nullptr;
    glm::vec2 m_initialCellSize{0};
    glm::vec2 m_initialSpacing{0};
    engine::Weak<engine::Object> m_initialParent;
    float m_initialRotation = 0;
    bool m_interactable = false;
    bool m_isDragging = false;
    float m_initialGridSpacing = 0;
    std::shared_ptr<IngredientList> m_ingredients = std::make_shared<IngredientList>();
};

} // namespace morsel
