#include "bot/Cook.h"

#include <algorithm>
#include <limits>

namespace playtest {
namespace {

bool Fits(const SeenBoard& board, const SeenCell& cell, glm::ivec2 at)
{
    if (!board.Inside(at))
        return false;
    const SeenCell& there = board.At(at);
    if (there.id.empty() || cell.replacesAny || there.replaceable)
        return true;
    return cell.replacesSameType && cell.type == there.type;
}

SeenBoard Placed(SeenBoard board, const SeenPiece& piece, glm::ivec2 target)
{
    for (const SeenCell& cell : piece.cells) {
        SeenCell& there =
            board.cells[static_cast<std::size_t>((target.x + cell.at.x) * board.side + target.y + cell.at.y)];
        there = cell;
        there.at = target + cell.at;
    }
    return board;
}

// How close the board is to one request: all its cells there, or the most of them at a place
// where the rest are still free.
struct Progress
{
    int matched = 0;
    bool complete = false;
    int open = 0; // places where the request can still be built
};

Progress ProgressOf(const SeenBoard& board, const SeenRequest& request)
{
    Progress best;
    const int size = static_cast<int>(request.cells.size());
    for (int x = 0; x < board.side; ++x)
        for (int y = 0; y < board.side; ++y) {
            int matched = 0;
            bool open = true;
            for (const SeenCell& cell : request.cells) {
                const glm::ivec2 at{x + cell.at.x, y + cell.at.y};
                if (!board.Inside(at)) {
                    open = false;
                    break;
                }
                const SeenCell& there = board.At(at);
                if (there.id == cell.id)
                    ++matched;
                else if (!there.id.empty() && !there.replaceable)
                    open = false;
            }
            if (matched == size)
                return {matched, true, 1};
            if (open) {
                ++best.open;
                best.matched = std::max(best.matched, matched);
            }
        }
    return best;
}

double Judge(const SeenBoard& board, const std::vector<SeenRequest>& requests)
{
    double score = board.EmptyCount();
    for (const SeenRequest& request : requests) {
        // A client about to attack weighs more; a boss still more.
        const double urgency =
            (request.countdown > 0 ? 1.0 + 2.0 / request.countdown : 1.0) + (request.boss ? 1 : 0);
        const Progress progress = ProgressOf(board, request);
        score +=
            urgency * (progress.complete ? 1000.0
                                         : 10.0 * progress.matched * progress.matched +
                                               (progress.open > 0 ? 20.0 + std::min(progress.open, 5) : 0.0));
    }
    return score;
}

} // namespace

std::vector<Move> PlacesFor(const SeenBoard& board, const std::vector<SeenPiece>& tray)
{
    std::vector<Move> places;
    for (std::size_t index = 0; index < tray.size(); ++index)
        for (int x = 0; x < board.side; ++x)
            for (int y = 0; y < board.side; ++y) {
                const glm::ivec2 target{x, y};
                const bool fits =
                    std::all_of(tray[index].cells.begin(), tray[index].cells.end(),
                                [&](const SeenCell& cell) { return Fits(board, cell, target + cell.at); });
                if (fits)
                    places.push_back({Move::Kind::Place, static_cast<int>(index), target, 0});
            }
    return places;
}

Move ChooseCarefully(const SeenBoard& board, const std::vector<SeenPiece>& tray,
                     const std::vector<SeenRequest>& requests, std::mt19937& random)
{
    std::vector<Move> places = PlacesFor(board, tray);
    if (places.empty())
        return {Move::Kind::Bin};
    std::uniform_real_distribution<double> jitter(0, 0.01);
    for (Move& place : places)
        place.score =
            Judge(Placed(board, tray[static_cast<std::size_t>(place.piece)], place.target), requests) +
            jitter(random);
    return *std::max_element(places.begin(), places.end(),
                             [](const Move& a, const Move& b) { return a.score < b.score; });
}

Move ChooseAtRandom(const SeenBoard& board, const std::vector<SeenPiece>& tray, std::mt19937& random)
{
    const std::vector<Move> places = PlacesFor(board, tray);
    if (places.empty())
        return {Move::Kind::Bin};
    std::uniform_int_distribution<std::size_t> pick(0, places.size() - 1);
    return places[pick(random)];
}

} // namespace playtest
