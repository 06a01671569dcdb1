#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "foundation/utils/Singleton.h"

#include <memory>
#include <vector>

namespace morsel {

class BottomContainerCell;
class Client;
class Shape;
struct IngredientData;

// The tray: three slots, each offering a piece; it refills after every placement (the pieces
// close ranks towards the first slot) and after attacks. The next piece it makes is the crystal
// ball's preview when there is one.
class BottomContainer final : public Singleton<BottomContainer>
{
public:
    using IngredientList = std::vector<std::shared_ptr<const IngredientData>>;

    BottomContainer() = default;
    BottomContainer(const BottomContainer&) = delete;

    // Takes the slots and starts filling them; the caller waits on the routine.
    engine::RoutineHandle Setup();
    // Destroys the pieces and gives the slots back.
    void Clear();
    // Puts a new piece into a slot.
    void CreateShape(BottomContainerCell& cell);
    // Takes a piece away and refills: at once after a placement, or with a shot from the
    // attacking client (none for a plain poof).
    void DestroyShape(Shape& shape, bool animated, Client* client);
    void DestroyRandomShape(Client* client);
    // Shoots every piece and refills the whole tray.
    void DestroyShapeAll(Client* client);
    // The distinct ingredient records of the offered pieces.
    IngredientList GetCurrentIngredients() const;

    const std::vector<engine::Weak<BottomContainerCell>>& Cells() const { return m_cells; }
    const std::vector<engine::Weak<Shape>>& Shapes() const { return m_shapes; }

private:
    engine::Routine CreateShapesCoroutine(float delay);
    engine::Routine RefillCoroutine(float delay);
    void Poof(Shape& shape);
    void ShootAt(Shape& shape, Client& client);

    std::vector<engine::Weak<BottomContainerCell>> m_cells;
    std::vector<engine::Weak<Shape>> m_shapes;
};

} // namespace morsel
