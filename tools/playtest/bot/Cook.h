#pragma once

#include "driver/Sight.h"

#include <glm/glm.hpp>
#include <random>
#include <vector>

namespace playtest {

// What to do with the board on screen.
struct Move
{
    enum class Kind
    {
        Place,  // a tray piece onto the board
        Misfit, // a piece dropped where it does not fit: it goes back, and costs nothing
        Bin,    // every ingredient thrown away, for a turn
    };
    Kind kind = Kind::Bin;
    int piece = 0;        // its place in the tray
    glm::ivec2 target{0}; // where the piece's lower-left corner lands
    double score = 0;
};

// Every place where a tray piece may be dropped, as the lit cells show while it is held.
std::vector<Move> PlacesFor(const SeenBoard& board, const std::vector<SeenPiece>& tray);

// A cook who looks for the requests on screen and builds them: each place is judged by the
// requests it completes or brings closer, the most urgent client first, and by the room it leaves.
Move ChooseCarefully(const SeenBoard& board, const std::vector<SeenPiece>& tray,
                     const std::vector<SeenRequest>& requests, std::mt19937& random);
// A player who drops any piece anywhere it fits.
Move ChooseAtRandom(const SeenBoard& board, const std::vector<SeenPiece>& tray, std::mt19937& random);

} // namespace playtest
