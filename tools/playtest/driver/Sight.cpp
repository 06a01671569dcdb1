/*
 * Reads the running game's objects into plain snapshots of the board, the tray and the clients'
 * requests, and tells which views and buttons would take a touch. Describe turns an ingredient
 * into a cell record and is shared by the board and, through CellsOf, by the pieces and requests.
 * The snapshots hold raw pointers to live game objects, so they should be taken afresh once frames
 * have run. When a manager is absent, the functions that ask for it return an empty or false
 * answer.
 */
#include "driver/Sight.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/BottomContainer.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"

#include <algorithm>

namespace playtest {
namespace {

// Without an ingredient or its data the record keeps just its place, with an empty id and type -1;
// EmptyCount tells empty cells by that id.
SeenCell Describe(const morsel::Ingredient* ingredient, glm::ivec2 at)
{
    SeenCell seen;
    seen.at = at;
    if (!ingredient || !ingredient->Data())
        return seen;
    const morsel::IngredientData& data = *ingredient->Data();
    seen.id = data.Id;
    seen.obstacle = ingredient->IsObstacle();
    seen.replacesAny = ingredient->CanReplaceAny();
    seen.replacesSameType = ingredient->CanReplaceSameType();
    seen.replaceable = ingredient->IsReplaceable();
    seen.type = static_cast<int>(data.Type);
    return seen;
}

// The cells of a piece as laid out in the board's frame, holes left out.
std::vector<SeenCell> CellsOf(const morsel::Shape& shape)
{
    std::vector<SeenCell> cells;
    const auto& array = shape.Cells();
    for (std::size_t x = 0; x < array.size(); ++x)
        for (std::size_t y = 0; y < array[x].size(); ++y)
            if (morsel::ShapeCell* cell = array[x][y]) {
                SeenCell seen = Describe(cell->GetIngredient(), {static_cast<int>(x), static_cast<int>(y)});
                // PlacePiece steers and checks a piece through this pointer. Board cells leave it
                // null.
                seen.cell = cell;
                cells.push_back(std::move(seen));
            }
    return cells;
}

} // namespace

int SeenBoard::EmptyCount() const
{
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const SeenCell& cell) { return cell.id.empty(); }));
}

SeenBoard LookAtBoard()
{
    SeenBoard board;
    const morsel::Grid* grid = morsel::Grid::Instance();
    if (!grid || !grid->GetObject().ActiveInHierarchy() || grid->Width() == 0)
        return board;
    board.side = grid->Width();
    // x runs outside and y inside to match the index in At: with side 8, cell (2, 3) is entry 2 *
    // 8 + 3 = 19.
    for (int x = 0; x < board.side; ++x)
        for (int y = 0; y < board.side; ++y) {
            const morsel::GridCell* cell = grid->Cell(x, y);
            board.cells.push_back(Describe(cell ? cell->GetIngredient() : nullptr, {x, y}));
        }
    return board;
}

std::vector<SeenPiece> LookAtTray()
{
    std::vector<SeenPiece> pieces;
    const morsel::BottomContainer* tray = morsel::BottomContainer::Instance();
    if (!tray)
        return pieces;
    for (const auto& weak : tray->Shapes()) {
        morsel::Shape* shape = weak.Get();
        // Pieces passed over leave no gap, so an index in the result need not be the slot's
        // number.
        if (!shape || !shape->GetObject().ActiveInHierarchy() || !shape->IsInteractable() ||
            shape->IsDragging())
            continue;
        SeenPiece piece{shape, CellsOf(*shape)};
        if (!piece.cells.empty())
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<SeenRequest> LookAtRequests()
{
    std::vector<SeenRequest> requests;
    const morsel::ClientManager* clients = morsel::ClientManager::Instance();
    if (!clients)
        return requests;
    for (const auto& weak : clients->CurrentClients()) {
        morsel::Client* client = weak.Get();
        const morsel::Shape* shape = client ? client->Request() : nullptr;
        if (!shape || !shape->GetObject().ActiveInHierarchy())
            continue;
        SeenRequest request;
        request.client = client;
        request.countdown = client->AttackCountdown();
        request.boss = client->IsBoss();
        request.cells = CellsOf(*shape);
        // The first cell is read next, so a request without cells must not get that far.
        if (request.cells.empty())
            continue;
        // CellsOf goes by x, then y, so the first cell is the lowest one of the leftmost column.
        // Others can end up below it: cells (0, 1) and (1, 0) become (0, 0) and (1, -1).
        const glm::ivec2 first = request.cells.front().at;
        for (SeenCell& cell : request.cells)
            cell.at -= first;
        requests.push_back(std::move(request));
    }
    return requests;
}

bool IsShown(std::string_view view)
{
    const morsel::UIManager* views = morsel::UIManager::Instance();
    const morsel::UIView* found = views ? views->GetView(view) : nullptr;
    if (!found || !found->IsOpened() || !found->GetObject().ActiveInHierarchy())
        return false;
    const auto* group = found->GetObject().GetComponent<engine::CanvasGroup>();
    // A view without a CanvasGroup counts as ready as soon as it is open and active.
    return !group || group->IsInteractable();
}

std::vector<engine::Button*> ReachableButtons(engine::Scene& scene)
{
    std::vector<engine::Button*> buttons;
    scene.FindObjectsOfType(buttons, false);
    auto& events = scene.System<engine::EventSystem>();
    std::erase_if(buttons, [&](const engine::Button* button) {
        if (!button->IsInteractable())
            return true;
        // The ray goes where a tap would land, so a button covered at its middle drops out even if
        // its edges are free.
        const engine::Object* hit = events.Raycast(MiddleOf(button->GetObject()));
        return !hit || !hit->IsChildOf(button->GetObject());
    });
    return buttons;
}

glm::vec2 MiddleOf(const engine::Object& object)
{
    // Corners 0 and 2 are taken as diagonal opposites: (10, 20) and (50, 40) give (30, 30).
    const auto corners = object.Rect().WorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

glm::vec2 MiddleOf(const morsel::GridCell& cell)
{
    return MiddleOf(cell.GetObject());
}

} // namespace playtest
