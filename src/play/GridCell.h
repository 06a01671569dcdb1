#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/Poolable.h"
#include "play/AnimationType.h"

#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Image;
class RayTarget;
class RectTransform;
} // namespace engine

namespace morsel {

class Ingredient;

// One square of the board, holding at most one ingredient, lent by the pool "grid_cell" for a
// level. It sits on the ray layer "Grid" that dragged piece cells test against.
// Children: "Background" (Image). Components on its own object: RayTarget.
class GridCell final : public Poolable
{
public:
    GridCell() : Poolable("grid_cell") {}
    GridCell(const GridCell& other)
        : Poolable(other), m_availableColor(other.m_availableColor),
          m_unavailableColor(other.m_unavailableColor)
    {
    }

    // The tints while a dragged piece cell hovers above: it may drop there, or not.
    void SetAvailableColor(glm::vec4 color) { m_availableColor = color; }
    void SetUnavailableColor(glm::vec4 color) { m_unavailableColor = color; }

    void OnCreate() override;
    void PoolInit() override;
    // Destroys an ingredient still on the cell.
    void PoolRelease() override;

    void Setup(glm::ivec2 coord) { m_coord = coord; }
    void SetHighlighted(bool isHighlighted, bool canPlace);
    void SetColor(glm::vec4 color);
    // Puts an ingredient (or none) on the cell; what it held is left to the caller.
    void SetIngredient(Ingredient* ingredient, AnimationType animationType, bool resize,
                       std::string_view particleId);
    // Shrinks the ingredient away after a delay; the cell is empty at once.
    void RemoveIngredient(float animationDelay);
    // A glow in the ingredient's colour, before a matched ingredient flies off.
    void GlowIngredient();
    // Sends the ingredient flying above the screen to a target; the cell is empty at once.
    void MoveIngredientTo(engine::RectTransform& target, bool jump);

    Ingredient* GetIngredient() const { return m_ingredient.Get(); }
    bool IsEmpty() const { return !m_ingredient; }
    bool IsObstacle() const;
    glm::ivec2 Coord() const { return m_coord; }
    bool IsHighlighted() const { return m_isHighlighted; }
    // The colour the background rests at: its ingredient's type colour, or its own.
    glm::vec4 TempColor() const { return m_tempColor; }

private:
    void TintTo(glm::vec4 color);
    void RestAtInitialColor();

    glm::vec4 m_availableColor{0.6f, 0.9f, 0.6f, 1};
    glm::vec4 m_unavailableColor{1, 0.6f, 0.6f, 1};
    engine::Image* m_backgroundImage = nullptr;
    engine::RayTarget* m_boxCollider = nullptr;
    glm::vec4 m_initialColor{1};
    glm::vec4 m_tempColor{1};
    engine::Weak<Ingredient> m_ingredient;
    glm::ivec2 m_coord{0};
    bool m_isHighlighted = false;
};

} // namespace morsel
