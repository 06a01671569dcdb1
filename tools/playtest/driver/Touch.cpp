/*
 * Plays touches into the virtual host, running frames between the events so that the game reacts
 * to each as it would to a real finger. m_at carries the finger's place from one movement to the
 * next. PlacePiece steers by where the piece really is on screen rather than by a computed offset,
 * and judges the drop by the cells found beneath it.
 */
#include "driver/Touch.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"
#include "engine/platform/VirtualHost.h"
#include "engine/ui/EventSystem.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"

#include <algorithm>
#include <cmath>

namespace playtest {

void Finger::Tap(glm::vec2 point)
{
    m_at = point;
    m_host.Tap(point);
    m_host.Frame();
}

void Finger::TapOn(const engine::Object& object)
{
    Tap(MiddleOf(object));
}

void Finger::Travel(glm::vec2 to)
{
    const float distance = glm::length(to - m_at);
    // Rounding up keeps each move within kStep, and the minimum of one still runs a frame when the
    // distance is zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(distance / kStep)));
    const glm::vec2 from = m_at;
    for (int step = 1; step <= steps; ++step) {
        m_at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        m_host.MoveTo(m_at);
        m_host.Frame();
    }
}

void Finger::Drag(glm::vec2 from, glm::vec2 to)
{
    m_at = from;
    m_host.Press(from);
    m_host.Frame();
    Travel(to);
    m_host.Release(to);
    m_host.Frame();
}

bool Finger::PlacePiece(const SeenPiece& piece, glm::ivec2 target, bool anyway)
{
    const morsel::Grid* grid = morsel::Grid::Instance();
    if (!grid || piece.cells.empty())
        return false;
    const engine::Weak<morsel::Shape> held(piece.shape);
    const glm::vec2 home = MiddleOf(piece.shape->GetObject());
    m_at = home;
    m_host.Press(m_at);
    m_host.Frame();
    Travel(m_at + glm::vec2(0, 40)); // past the drag threshold: the piece rides on the finger
    if (!held || !held->IsDragging()) {
        m_host.Release(m_at);
        m_host.Frame();
        return false;
    }
    const morsel::ShapeCell* guide = piece.cells.front().cell;
    // The first cell guides the whole piece: at (0, 1) in the piece with target (3, 4), it is
    // steered to board cell (3, 5).
    const morsel::GridCell* goal =
        grid->Cell(target.x + piece.cells.front().at.x, target.y + piece.cells.front().at.y);
    for (int look = 0; look < 30 && goal && held; ++look) {
        // Measured anew after each move, because the piece need not sit exactly under the finger
        // or follow it at once.
        const glm::vec2 error = MiddleOf(*goal) - MiddleOf(guide->GetObject());
        if (glm::length(error) < 2)
            break;
        Travel(m_at + error);
    }
    bool fits = held && goal;
    for (const SeenCell& cell : piece.cells) {
        const morsel::GridCell* below = cell.cell->BelowCell();
        fits = fits && below && below->Coord() == target + cell.at && cell.cell->CanTransferIngredient();
    }
    if (!fits && !anyway)
        Travel(home); // off the board: the piece goes back
    m_host.Release(m_at);
    m_host.Frame();
    // Success also needs the shape to be gone after the release; a piece that still exists was not
    // placed.
    return fits && !held;
}

bool TapBeside(Finger& finger, engine::Scene& scene, std::string_view view)
{
    const morsel::UIView* shown = morsel::UIManager::Instance()->GetView(view);
    engine::Object* background = shown ? shown->GetObject().Find("Background") : nullptr;
    if (!background)
        return false;
    const auto corners = background->Rect().WorldCorners();
    auto& events = scene.System<engine::EventSystem>();
    // Tries ten heights near the side edge, from 5% to 95%; on a background 800 high they start at
    // 40 and 120. A point counts when the ray hits the background itself, not something lying over
    // it.
    for (float along = 0.05f; along < 1; along += 0.1f) {
        const glm::vec2 point{corners[0].x + 10, corners[0].y + (corners[2].y - corners[0].y) * along};
        if (events.Raycast(point) == background) {
            finger.Tap(point);
            return true;
        }
    }
    return false;
}

} // namespace playtest
