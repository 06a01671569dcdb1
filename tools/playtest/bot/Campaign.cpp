/*
 * Plays the game from what the screen shows: Play calls Act until GoalReached holds, and lets
 * virtual time pass when Act finds nothing to do. Act takes a single look, deals with popups
 * before screens, and hands over to the handler of the shown view. The handlers keep no plan; they
 * rely on member flags and counters, such as the win count at which an errand was last run, to
 * avoid repeating a step on the next look.
 */
#include "bot/Campaign.h"

#include "engine/core/Object.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/LevelData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "screens/cells/WorldSelectionCell.h"
#include "screens/widgets/Gift.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <iostream>
#include <utility>

namespace playtest {
namespace {

// The popups that stand over everything else, and the button that moves each on.
constexpr std::pair<std::string_view, std::string_view> kPopups[] = {
    {"tutorial", "Button"},     {"congratulations", "Button"},   {"mission_notification", "Popup"},
    {"reward", "Background"},   {"message_fail", "CloseButton"}, {"success", "ContinueButton"},
    {"fail", "ContinueButton"}, {"message", "ConfirmButton"},    {"message_energy", "Background"},
};

// Levels won between two visits to the shop, and the baskets bought at a visit.
constexpr int kLevelsBetweenShopping = 4;
constexpr int kBasketsPerVisit = 2;

// Virtual time without anything to do before the game counts as stuck.
constexpr float kPatience = 120;

// The board, tray and requests in a line, columns from the left, each from the bottom up.
std::string Describe(const SeenBoard& board, const std::vector<SeenPiece>& tray,
                     const std::vector<SeenRequest>& requests)
{
    // ActInLevel compares this line with the last one to see whether anything changed, so whatever
    // should lead to a new choice of move has to appear in it. A countdown that drops from 3 to 2
    // is enough.
    std::string line = "board";
    // A cell with y 0 opens a new column, so the text depends on the cells arriving column by
    // column: a 2 by 2 board with only "a" at 0,1 reads "board |. a |. .".
    for (const SeenCell& cell : board.cells)
        line += fmt::format("{}{}", cell.at.y == 0 ? " |" : " ", cell.id.empty() ? "." : cell.id);
    line += " tray";
    for (const SeenPiece& piece : tray) {
        line += " [";
        for (const SeenCell& cell : piece.cells)
            line += fmt::format(" {},{}={}", cell.at.x, cell.at.y, cell.id);
        line += " ]";
    }
    line += " requests";
    for (const SeenRequest& request : requests) {
        line += fmt::format(" {}[", request.countdown);
        for (const SeenCell& cell : request.cells)
            line += fmt::format(" {},{}={}", cell.at.x, cell.at.y, cell.id);
        line += " ]";
    }
    return line;
}

} // namespace

// The session is held by reference and has to outlive the campaign. The seed is read from
// m_options, as options has been moved from by then; this needs m_options declared before
// m_random.
Campaign::Campaign(Session& session, Options options)
    : m_session(session), m_options(std::move(options)), m_finger(session.host),
      m_random(static_cast<std::mt19937::result_type>(m_options.seed))
{
}

void Campaign::Note(std::string line)
{
    if (m_options.verbose)
        std::cout << fmt::format("[{:8.1f}s] {}\n", m_virtualSeconds, line);
    m_journal.push_back(std::move(line));
}

void Campaign::Wait(float seconds)
{
    m_session.Run(seconds);
    m_virtualSeconds += seconds;
}

// Names such as CloseButton occur on more than one view, so a match also has to lie under the
// view's own object. An unknown view gives null.
engine::Button* Campaign::Reachable(std::string_view view, std::string_view name) const
{
    const morsel::UIView* shown = morsel::UIManager::Instance()->GetView(view);
    if (!shown)
        return nullptr;
    for (engine::Button* button : ReachableButtons(m_session.scene))
        if (button->GetObject().Name() == name && button->GetObject().IsChildOf(shown->GetObject()))
            return button;
    return nullptr;
}

bool Campaign::Press(std::string_view view, std::string_view name)
{
    if (name == "Background" && TapBeside(m_finger, m_session.scene, view))
        return true;
    engine::Button* button = Reachable(view, name);
    if (!button)
        return false;
    m_finger.TapOn(button->GetObject());
    m_virtualSeconds += 3 * engine::VirtualHost::kFrame;
    return true;
}

// An optional without a value is not equal to 0, so the first test passes only for an explicit 0.
// With worlds at 2 the goal is reached once LastWorldIndex is 2 or more; without player info it is
// not reached.
bool Campaign::GoalReached() const
{
    if (m_options.worlds == 0)
        return m_levelsWon + m_levelsLost > 0;
    if (m_options.worlds) {
        const auto* info = morsel::PlayerData::Part<morsel::PlayerInfo>();
        return info && info->LastWorldIndex() >= *m_options.worlds;
    }
    return m_sawCongratulations && m_wonHard;
}

bool Campaign::Play()
{
    float idle = 0;
    while (!GoalReached()) {
        if (m_session.scene.IsQuitRequested()) {
            m_failure = "the game quit by itself";
            return false;
        }
        if (Act()) {
            idle = 0;
            continue;
        }
        Wait(0.25f);
        idle += 0.25f;
        // Steps of 0.25 add up exactly: 480 fruitless looks in a row give 120, which is still
        // tolerated, and the next one gives up at 120.25. Waits made inside Act are not part of
        // this sum.
        if (idle > kPatience) {
            std::string open;
            for (const auto& [view, button] : kPopups)
                if (IsShown(view))
                    open += fmt::format(" {}", view);
            for (const char* view : {"home", "game", "level_selection", "world_selection"})
                if (IsShown(view))
                    open += fmt::format(" {}", view);
            for (const char* view : {"tutorial", "message", "reward", "success", "fail", "message_fail"})
                if (const morsel::UIView* found = morsel::UIManager::Instance()->GetView(view);
                    found && found->IsOpened())
                    open += fmt::format(" ({} opened)", view);
            m_failure = fmt::format("nothing to do for {} s in level {} (shown:{}; {} pieces in the tray, {} "
                                    "free cells, {} requests)",
                                    kPatience, m_level, open, LookAtTray().size(), LookAtBoard().EmptyCount(),
                                    LookAtRequests().size());
            return false;
        }
    }
    return true;
}

// Popups are tried in the order of kPopups. One that is shown but cannot be pressed does not end
// the look: the search goes on to the other popups and then to the screens.
bool Campaign::Act()
{
    for (const auto& [view, button] : kPopups) {
        if (!IsShown(view))
            continue;
        if (view == "congratulations" && !m_sawCongratulations) {
            m_sawCongratulations = true;
            Note("congratulations");
        }
        // The result is counted only when its button is in reach, because the press below follows
        // in the same look. Counting on sight alone would add a level for every look at a popup
        // that cannot be pressed yet.
        if ((view == "success" || view == "fail") && Reachable(view, button)) {
            const bool won = view == "success";
            (won ? m_levelsWon : m_levelsLost)++;
            if (won && m_playingHard)
                m_wonHard = true;
            Note(fmt::format("{} {}", won ? "won" : "lost", m_level));
        }
        if (view == "message_energy") {
            if (Press(view, button))
                return WaitForEnergy();
        }
        if (Press(view, button)) {
            if (m_options.verbose)
                Note(fmt::format("{}: {}", view, button));
            Wait(kBetweenTaps);
            return true;
        }
        if (view == "message" && Press(view, "Close"))
            return true;
    }
    // The first shown view in this order gets the turn, so home acts only when none of the others
    // is shown. Handlers such as ActAtHome use their view without a null check and rely on being
    // called while it is shown.
    if (IsShown("menu"))
        return ActInMenu();
    if (IsShown("missions"))
        return ActInMissions();
    if (IsShown("shop"))
        return ActInShop();
    if (IsShown("game"))
        return ActInLevel();
    if (IsShown("level_selection"))
        return ActInLevelSelection();
    if (IsShown("world_selection"))
        return ActInWorldSelection();
    if (IsShown("home"))
        return ActAtHome();
    return false;
}

bool Campaign::ActInLevel()
{
    if (const auto& level = morsel::LevelManager::Instance()->CurrentLevel();
        level && level->Name != m_level) {
        m_level = level->Name;
        Note(fmt::format("playing {}", m_level));
        if (m_options.onLevel)
            m_options.onLevel(m_level);
    }
    const SeenBoard board = LookAtBoard();
    const std::vector<SeenPiece> tray = LookAtTray();
    if (board.side == 0 || tray.empty())
        return false;
    const std::vector<SeenRequest> requests = LookAtRequests();
    // While the turn plays the pieces cannot be lifted: the same sight calls for the same move.
    const std::string sight = Describe(board, tray, requests);
    // Choosing again on every look would draw from m_random as often as the board happens to be
    // busy, and the moves would depend on timing. An equal sight also means an equal tray, so the
    // kept piece index stays in range.
    if (sight != m_lastSight) {
        m_lastSight = sight;
        m_lastMove = m_options.random ? ChooseAtRandom(board, tray, m_random)
                                      : ChooseCarefully(board, tray, requests, m_random);
    }
    const Move move = m_lastMove;
    if (move.kind == Move::Kind::Place) {
        const bool placed = m_finger.PlacePiece(tray[static_cast<std::size_t>(move.piece)], move.target);
        if (m_options.verbose && placed)
            Note(fmt::format("{}: piece {} at {},{}", sight, move.piece, move.target.x, move.target.y));
        if (placed) {
            ++m_turns;
            m_triedMisfit = false;
            return true;
        }
        return false; // not lifted: the board is still busy
    }
    // Nothing fits: empty the board, or, while the bin is out of reach, show the board a piece
    // where it does not fit, as the lesson asks; that alone moves nothing on.
    if (m_triedMisfit && Press("game", "BinButton")) {
        Note(fmt::format("bin in {}", m_level));
        ++m_turns;
        m_triedMisfit = false;
        Wait(0.5f);
        return true;
    }
    // The first look without a fit drags the first piece to 0,0 and sets the flag; the next one
    // presses the bin if it can. Returning false lets the idle time in Play grow, so a bin that
    // never comes in reach ends in a failure and not in an endless loop.
    m_triedMisfit = true;
    m_finger.PlacePiece(tray.front(), {0, 0}, true);
    Wait(0.5f);
    return false;
}

bool Campaign::ActAtHome()
{
    // Errands between levels: the missions when their mark shows, the shop now and then.
    const morsel::UIView* home = morsel::UIManager::Instance()->GetView("home");
    const engine::Object* marked =
        home->GetObject().Find("SafeArea/TopButtons/MissionsContainer/MissionsButton/Notification");
    // The win count is stored before the press, so a mark that stays lit cannot hold the player at
    // home. Starting at -1, it allows a visit before the first win.
    if (m_missionsSeenAt != m_levelsWon && marked && marked->ActiveInHierarchy()) {
        m_missionsSeenAt = m_levelsWon;
        return Press("home", "MissionsButton");
    }
    const engine::Object* newCards = home->GetObject().Find("SafeArea/MenuButton/Notification");
    if ((m_menuDue || (m_menuSeenAt != m_levelsWon && newCards && newCards->ActiveInHierarchy())) &&
        Press("home", "MenuButton")) {
        // Unlike the other errands, this one is recorded only after the press succeeded, so a menu
        // button out of reach is tried again at a later look.
        m_menuSeenAt = m_levelsWon;
        m_menuDue = false;
        m_menuPagesSeen.clear();
        Note("look at the menu");
        return true;
    }
    // Due at 4, 8, 12 wins and so on. Zero is a multiple of four too, but m_shopSeenAt starts at 0
    // and so rules out a visit before the first win.
    if (m_shopSeenAt != m_levelsWon && m_levelsWon % kLevelsBetweenShopping == 0) {
        m_shopSeenAt = m_levelsWon;
        m_basketsBought = 0;
        return Press("home", "ShopButton");
    }
    return Press("home", "PlayButton");
}

bool Campaign::ActInMissions()
{
    for (engine::Button* button : ReachableButtons(m_session.scene))
        if (button->GetObject().Name() == "RewardButton" &&
            button->GetObject().IsChildOf(morsel::UIManager::Instance()->GetView("missions")->GetObject()) &&
            !button->GetObject().Require<morsel::Gift>().IsOpen()) {
            Note("claim a mission");
            m_finger.TapOn(button->GetObject());
            Wait(kBetweenTaps);
            return true;
        }
    return Press("missions", "CloseButton") || Press("missions", "Background");
}

bool Campaign::ActInShop()
{
    // A few baskets of the coin cart, while the coins last.
    if (m_basketsBought < kBasketsPerVisit)
        for (engine::Button* button : ReachableButtons(m_session.scene))
            if (button->GetObject().Name() == "DefaultButton" && button->GetObject().Parent() &&
                button->GetObject().Parent()->Name() == "CommonCart") {
                // The count goes up with the tap, whether or not the purchase succeeds, so missing
                // coins cannot keep the player here. m_menuDue sends the player from home to the
                // menu afterwards.
                ++m_basketsBought;
                m_menuDue = true;
                Note("buy a basket");
                m_finger.TapOn(button->GetObject());
                Wait(kBetweenTaps);
                return true;
            }
    return Press("shop", "CloseButton") || Press("shop", "Background");
}

bool Campaign::ActInLevelSelection()
{
    // Past the congratulations, the worlds are played again in the hard mode.
    const morsel::UIView* view = morsel::UIManager::Instance()->GetView("level_selection");
    const engine::Object* hard = view->GetObject().Find("Popup/DifficultyButton/HardText");
    // Read afresh on each look, before any press. After a tap on DifficultyButton the next look
    // reads the mode again, and Act later uses this value to decide whether a win was a hard one.
    m_playingHard = hard && hard->ActiveInHierarchy();
    if (m_sawCongratulations && !m_playingHard && Press("level_selection", "DifficultyButton")) {
        Note("switch to the hard mode");
        return true;
    }
    if (Press("level_selection", "PlayButton")) {
        Note("start a level");
        return true;
    }
    return Press("level_selection", "Background");
}

bool Campaign::ActInWorldSelection()
{
    // The cards on screen, left to right, as they look: open or locked, marked as the world in
    // play or not, and the world's name on them.
    struct Card
    {
        engine::Object* object;
        float x;
        bool open;
        bool chosen;
        std::string name;
    };
    const morsel::UIView* view = morsel::UIManager::Instance()->GetView("world_selection");
    std::vector<morsel::WorldSelectionCell*> cells;
    view->GetObject().GetComponentsInChildren(cells);
    std::vector<Card> cards;
    for (morsel::WorldSelectionCell* cell : cells) {
        engine::Object& card = cell->GetObject();
        if (card.ActiveInHierarchy())
            cards.push_back({&card, MiddleOf(card).x, !card.Get("LockImage").ActiveInHierarchy(),
                             card.Get<engine::Image>("LocationImage").Color().a > 0.5f,
                             card.Get<engine::Label>("Text").Text()});
    }
    // The order from left to right is what makes shown + 1 the right neighbour further down.
    std::ranges::sort(cards, {}, &Card::x);
    // A closed gift on a finished world is opened first.
    for (const Card& card : cards)
        if (engine::Object* gift = card.object->Find("RewardButton");
            gift && CanReach(*gift) && !gift->Require<morsel::Gift>().IsOpen()) {
            Note(fmt::format("open the gift of {}", card.name));
            m_finger.TapOn(*gift);
            return true;
        }
    if (cards.empty())
        return false;
    // The card in the middle, once the cards have stopped sliding.
    const float middle = MiddleOf(view->GetObject()).x;
    const auto shown =
        std::ranges::min_element(cards, {}, [&](const Card& card) { return std::abs(card.x - middle); });
    // A card last seen at 700 and now at 540 is still sliding: its place is stored and the look
    // ends, so Play waits a moment. At 540.5 the next time, it has moved less than one unit and
    // counts as settled.
    if (std::abs(shown->x - m_middleCardX) > 1) {
        m_middleCardX = shown->x;
        return false;
    }
    // Then the newest world open to the player: right while the next card is open.
    if (const auto next = shown + 1;
        next != cards.end() && next->open && Press("world_selection", "RightButton"))
        return true;
    if (!shown->open)
        return Press("world_selection", "LeftButton");
    // If the newest open world is already the one in play, there is nothing to choose and the view
    // is closed; otherwise the card is tapped.
    if (shown->chosen && Press("world_selection", "CloseButton"))
        return true;
    if (CanReach(*shown->object)) {
        Note(fmt::format("choose the world {}", shown->name));
        m_finger.TapOn(*shown->object);
        return true;
    }
    if (m_options.verbose)
        Note(fmt::format("the world {} is out of reach", shown->name));
    return false;
}

// No frames run for the half hour itself, just one after losing focus and one after regaining it,
// so that the game meets each change. The clock has to move between the two, and the same 30
// minutes are added as 1800 virtual seconds.
bool Campaign::WaitForEnergy()
{
    // The game goes to the background while the energy refills.
    m_session.host.SetFocus(false);
    m_session.host.Frame();
    m_session.services.Clock().Advance(std::chrono::minutes(30));
    m_virtualSeconds += 1800;
    m_session.host.SetFocus(true);
    m_session.host.Frame();
    Note("waited 30 minutes for energy");
    return true;
}

} // namespace playtest
