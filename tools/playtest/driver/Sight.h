#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Object;
class Scene;
} // namespace engine

namespace morsel {
class Client;
class GridCell;
class Shape;
class ShapeCell;
} // namespace morsel

namespace playtest {

// What a player sees of the screen: the ingredients by their pictures, the board's cells, the
// pieces in the tray, the requests above the clients and the buttons that a touch would reach.
// Nothing here changes the game.

// One ingredient on a cell, at a place in the board's frame (x to the right, y upwards).
struct SeenCell
{
    glm::ivec2 at{0};
    std::string id;
    bool obstacle = false;
    // How it meets what it lands on, as its picture and description tell.
    bool replacesAny = false;
    bool replacesSameType = false;
    bool replaceable = false;
    int type = -1;
    morsel::ShapeCell* cell = nullptr;
};

struct SeenBoard
{
    int side = 0;
    std::vector<SeenCell> cells; // x * side + y; an empty cell has no id
    const SeenCell& At(glm::ivec2 at) const
    {
        return cells[static_cast<std::size_t>(at.x) * static_cast<std::size_t>(side) +
                     static_cast<std::size_t>(at.y)];
    }
    bool Inside(glm::ivec2 at) const { return at.x >= 0 && at.y >= 0 && at.x < side && at.y < side; }
    int EmptyCount() const;
};

struct SeenPiece
{
    morsel::Shape* shape = nullptr;
    std::vector<SeenCell> cells; // places relative to the piece's lower-left corner
};

struct SeenRequest
{
    morsel::Client* client = nullptr;
    std::vector<SeenCell> cells; // places relative to the first cell
    int countdown = 0;           // turns to its attack; 0 when it shows none
    bool boss = false;
};

// The board of the level on screen; none (side 0) outside a level.
SeenBoard LookAtBoard();
// The pieces resting in the tray, first slot first.
std::vector<SeenPiece> LookAtTray();
// The requests the seated clients show, in seat order.
std::vector<SeenRequest> LookAtRequests();

// A view is open and done appearing, so that it takes touches.
bool IsShown(std::string_view view);
// The buttons a tap on their middle would press: active, interactable and not covered.
std::vector<engine::Button*> ReachableButtons(engine::Scene& scene);
glm::vec2 MiddleOf(const engine::Object& object);
// The board cell's middle on screen.
glm::vec2 MiddleOf(const morsel::GridCell& cell);

} // namespace playtest
