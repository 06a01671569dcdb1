/*
 * Chooses where to drop a tray piece by trying moves on a small copy of the board. What was seen
 * is converted to numbers, Targets lists where a piece fits, After lays it down and lets Feed
 * remove what is served, and Judge turns the result into a score. ChooseCarefully adds the best
 * follow-up with another piece, while ChooseAtRandom draws from PlacesFor. No state survives a
 * call except that of the caller's random generator.
 */
#include "bot/Cook.h"

#include <algorithm>
#include <array>
#include <map>

namespace playtest {
namespace {

// The cook's picture of the board: each ingredient by a number, 0 for an empty cell.
constexpr int kMaxSide = 8;
struct Plan
{
    int side = 0;
    std::array<int, kMaxSide * kMaxSide> id{};
    std::array<bool, kMaxSide * kMaxSide> replaceable{};
    std::array<int, kMaxSide * kMaxSide> type{};
    std::uint32_t served = 0; // a bit per request fed
    double earned = 0;

    bool Inside(glm::ivec2 at) const { return at.x >= 0 && at.y >= 0 && at.x < side && at.y < side; }
    // Counts column by column: with side 5 the cell 2,3 has index 13. The place has to be Inside,
    // as nothing is checked here.
    std::size_t Index(glm::ivec2 at) const
    {
        return static_cast<std::size_t>(at.x) * static_cast<std::size_t>(side) +
               static_cast<std::size_t>(at.y);
    }
    int Empty() const { return static_cast<int>(std::count(id.begin(), id.begin() + side * side, 0)); }
};

struct Cell
{
    glm::ivec2 at{0};
    int id = 0;
    int type = -1;
    bool replacesAny = false;
    bool replacesSameType = false;
    bool replaceable = false;
};
using Cells = std::vector<Cell>;

struct Request
{
    Cells cells;
    double urgency = 1;
};

class Names
{
public:
    int operator()(const std::string& name)
    {
        if (name.empty())
            return 0;
        // The size is read before the insertion, so the first name gets 1 and the next new one 2.
        // A known name keeps its number, and 0 stays free for empty cells.
        return m_numbers.try_emplace(name, static_cast<int>(m_numbers.size()) + 1).first->second;
    }

private:
    std::map<std::string, int> m_numbers;
};

Cells Convert(const std::vector<SeenCell>& seen, Names& names)
{
    Cells cells;
    cells.reserve(seen.size());
    for (const SeenCell& cell : seen)
        cells.push_back(
            {cell.at, names(cell.id), cell.type, cell.replacesAny, cell.replacesSameType, cell.replaceable});
    return cells;
}

Plan Convert(const SeenBoard& board, Names& names)
{
    Plan plan;
    // A larger board is cut to 8 by 8, since the arrays hold no more; the cells beyond are
    // dropped.
    plan.side = std::min(board.side, kMaxSide);
    for (const SeenCell& cell : board.cells)
        if (plan.Inside(cell.at)) {
            const std::size_t index = plan.Index(cell.at);
            plan.id[index] = names(cell.id);
            plan.replaceable[index] = cell.replaceable;
            plan.type[index] = cell.type;
        }
    return plan;
}

bool Fits(const Plan& plan, const Cell& cell, glm::ivec2 at)
{
    if (!plan.Inside(at))
        return false;
    const std::size_t index = plan.Index(at);
    // An occupied place still accepts a cell that replaces anything, and gives way if what lies
    // there is replaceable. Failing that, equal types decide.
    if (plan.id[index] == 0 || cell.replacesAny || plan.replaceable[index])
        return true;
    return cell.replacesSameType && cell.type == plan.type[index];
}

std::vector<glm::ivec2> Targets(const Plan& plan, const Cells& piece)
{
    std::vector<glm::ivec2> targets;
    for (int x = 0; x < plan.side; ++x)
        for (int y = 0; y < plan.side; ++y)
            if (std::all_of(piece.begin(), piece.end(), [&](const Cell& cell) {
                    return Fits(plan, cell, glm::ivec2{x, y} + cell.at);
                }))
                targets.push_back({x, y});
    return targets;
}

// How close the board is to one request: the most of its cells at a place where the rest
// are still free, and how many such places there are.
struct Progress
{
    int matched = 0;
    int open = 0;
};

Progress ProgressOf(const Plan& plan, const Request& request)
{
    Progress best;
    for (int x = 0; x < plan.side; ++x)
        for (int y = 0; y < plan.side; ++y) {
            int matched = 0;
            bool open = true;
            for (const Cell& cell : request.cells) {
                const glm::ivec2 at{x + cell.at.x, y + cell.at.y};
                if (!plan.Inside(at)) {
                    open = false;
                    break;
                }
                const std::size_t index = plan.Index(at);
                if (plan.id[index] == cell.id)
                    ++matched;
                else if (plan.id[index] != 0 && !plan.replaceable[index])
                    open = false;
            }
            // Matches count only where the request can still be completed. With one of two cells
            // in place and the other free, matched is 1; with the other blocked, the place adds
            // nothing.
            if (open) {
                ++best.open;
                best.matched = std::max(best.matched, matched);
            }
        }
    return best;
}

// The turn feeds the clients whose requests lie on the board: those ingredients fly off.
void Feed(Plan& plan, const std::vector<Request>& requests)
{
    // Requests are fed in list order and at most once each, so when two share an ingredient on the
    // board the earlier one takes it.
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const std::uint32_t bit = 1u << index;
        const Cells& cells = requests[index].cells;
        for (int x = 0; x < plan.side && !(plan.served & bit); ++x)
            for (int y = 0; y < plan.side && !(plan.served & bit); ++y) {
                const bool lies = std::all_of(cells.begin(), cells.end(), [&](const Cell& cell) {
                    const glm::ivec2 at{x + cell.at.x, y + cell.at.y};
                    return plan.Inside(at) && plan.id[plan.Index(at)] == cell.id;
                });
                if (!lies)
                    continue;
                // Clearing id is enough: the old type and replaceable flag stay behind, but Fits
                // and ProgressOf give them no say where id is 0.
                for (const Cell& cell : cells)
                    plan.id[plan.Index({x + cell.at.x, y + cell.at.y})] = 0;
                plan.served |= bit;
                plan.earned += 1000.0 * requests[index].urgency;
            }
    }
}

// Works on its own copy, so the caller's plan stays as it was. The target has to come from Targets
// for the same plan, because the index is not checked here.
Plan After(Plan plan, const Cells& piece, glm::ivec2 target, const std::vector<Request>& requests)
{
    for (const Cell& cell : piece) {
        const std::size_t index = plan.Index(target + cell.at);
        plan.id[index] = cell.id;
        plan.replaceable[index] = cell.replaceable;
        plan.type[index] = cell.type;
    }
    Feed(plan, requests);
    return plan;
}

double Judge(const Plan& plan, const std::vector<Request>& requests)
{
    double score = plan.earned + plan.Empty() * 2.0;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        if (plan.served & (1u << index))
            continue;
        const Progress progress = ProgressOf(plan, requests[index]);
        // Squaring favours one request nearly done: two matched cells give 40, one cell in each of
        // two requests 20. At urgency 1, two matched cells and three open places add 40 + 23 = 63.
        score += requests[index].urgency * (10.0 * progress.matched * progress.matched +
                                            (progress.open > 0 ? 20.0 + std::min(progress.open, 5) : 0.0));
    }
    return score;
}

} // namespace

std::vector<Move> PlacesFor(const SeenBoard& board, const std::vector<SeenPiece>& tray)
{
    Names names;
    const Plan plan = Convert(board, names);
    std::vector<Move> places;
    for (std::size_t index = 0; index < tray.size(); ++index)
        for (const glm::ivec2 target : Targets(plan, Convert(tray[index].cells, names)))
            places.push_back({Move::Kind::Place, static_cast<int>(index), target, 0});
    return places;
}

Move ChooseCarefully(const SeenBoard& board, const std::vector<SeenPiece>& tray,
                     const std::vector<SeenRequest>& seenRequests, std::mt19937& random)
{
    // One Names serves board, tray and requests; with separate ones, equal numbers could mean
    // different ingredients.
    Names names;
    const Plan now = Convert(board, names);
    std::vector<Cells> pieces;
    pieces.reserve(tray.size());
    for (const SeenPiece& piece : tray)
        pieces.push_back(Convert(piece.cells, names));
    std::vector<Request> requests;
    requests.reserve(seenRequests.size());
    for (const SeenRequest& seen : seenRequests) {
        // A client about to attack weighs more; a boss still more.
        const double urgency = (seen.countdown > 0 ? 1.0 + 2.0 / seen.countdown : 1.0) + (seen.boss ? 1 : 0);
        // Countdown 1 gives 3, countdown 4 gives 1.5, and a boss adds 1. A countdown of 0 or less
        // gives 1 and avoids the division.
        requests.push_back({Convert(seen.cells, names), urgency});
    }

    std::uniform_real_distribution<double> jitter(0, 0.01);
    Move best{Move::Kind::Bin};
    // Judge never returns less than 0, so any place that fits beats -1, and Bin is returned only
    // when nothing fits.
    best.score = -1;
    for (std::size_t index = 0; index < pieces.size(); ++index)
        for (const glm::ivec2 target : Targets(now, pieces[index])) {
            const Plan first = After(now, pieces[index], target, requests);
            const double value = Judge(first, requests);
            // One piece further: the tray's other pieces on the board as it will then be.
            double further = value;
            // The follow-up starts from first and keeps what it earned, so a request served now
            // counts in both value and further: 2000 at urgency 1, against 1000 when the second
            // piece serves it. Without a follow-up, further equals value.
            for (std::size_t other = 0; other < pieces.size(); ++other)
                if (other != index)
                    for (const glm::ivec2 next : Targets(first, pieces[other]))
                        further =
                            std::max(further, Judge(After(first, pieces[other], next, requests), requests));
            const double score = value + further + jitter(random);
            if (score > best.score)
                best = {Move::Kind::Place, static_cast<int>(index), target, score};
        }
    return best;
}

Move ChooseAtRandom(const SeenBoard& board, const std::vector<SeenPiece>& tray, std::mt19937& random)
{
    const std::vector<Move> places = PlacesFor(board, tray);
    if (places.empty())
        return {Move::Kind::Bin};
    // The early return is needed because size() - 1 would wrap around for an empty list. The draw
    // is over places, so a piece that fits in more of them is picked more often.
    std::uniform_int_distribution<std::size_t> pick(0, places.size() - 1);
    return places[pick(random)];
}

} // namespace playtest
