#pragma once

#include "bot/Cook.h"
#include "driver/Session.h"
#include "driver/Touch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
} // namespace engine

namespace playtest {

// A player on a new save who goes through the whole game by touch: the first-run lesson, every
// level of every world, the gifts, missions, baskets and menu on the way, energy waited out on
// the clock, up to the congratulations, then a level of the hard mode. It looks at the screen
// only (the views shown, the buttons a finger reaches, the board, tray and requests) and is
// granted nothing.
class Campaign
{
public:
    struct Options
    {
        std::uint64_t seed = 1;
        // Stop once this many worlds are complete, or with 0 once the first level, the first-run
        // lesson, has ended; none for the whole game.
        std::optional<int> worlds = {};
        bool verbose = false;
        // Drops any piece anywhere it fits instead of cooking with care.
        bool random = false;
        // Told of each level as it opens, by its name.
        std::function<void(const std::string&)> onLevel = {};
    };

    Campaign(Session& session, Options options);

    // Plays until the goal or a failure; the failure's description is kept.
    bool Play();
    const std::string& Failure() const { return m_failure; }
    // What happened, a line per event of note.
    const std::vector<std::string>& Journal() const { return m_journal; }
    int LevelsWon() const { return m_levelsWon; }
    int LevelsLost() const { return m_levelsLost; }
    int Turns() const { return m_turns; }
    double VirtualSeconds() const { return m_virtualSeconds; }

    // One look at the screen and the action it calls for; false when nothing could be done.
    bool Act();

    // The button of that name on a shown view, when a tap on it would press it.
    engine::Button* Reachable(std::string_view view, std::string_view name) const;
    // Taps it, or for "Background" beside the popup; false when out of reach.
    bool Press(std::string_view view, std::string_view name);

private:
    // A player's pause between two taps on the same popup.
    static constexpr float kBetweenTaps = 0.5f;

    bool ActInLevel();
    bool ActAtHome();
    bool ActInLevelSelection();
    bool ActInWorldSelection();
    bool ActInMissions();
    bool ActInShop();
    bool ActInMenu();
    bool WaitForEnergy();

    bool CanReach(const engine::Object& object) const;
    void Note(std::string line);
    void Wait(float seconds);
    bool GoalReached() const;

    Session& m_session;
    Options m_options;
    Finger m_finger;
    std::mt19937 m_random;
    std::vector<std::string> m_journal;
    std::string m_failure;
    std::string m_lastSight;
    Move m_lastMove;
    std::string m_level; // the level being played, by its name on the card
    bool m_triedMisfit = false;
    // Where the middle card of the world selection stood at the last look, to see it settle.
    float m_middleCardX = -1;
    bool m_sawCongratulations = false;
    bool m_playingHard = false;
    bool m_wonHard = false;
    int m_levelsWon = 0;
    int m_missionsSeenAt = -1;
    int m_shopSeenAt = 0;
    int m_basketsBought = 0;
    // The menu: looked at after new cards or baskets, each type's page once a visit.
    int m_menuSeenAt = -1;
    bool m_menuDue = false;
    std::set<std::size_t> m_menuPagesSeen;
    bool m_menuPageDone = false;
    bool m_equipWanted = false;
    std::string m_equipName;
    int m_levelsLost = 0;
    int m_turns = 0;
    double m_virtualSeconds = 0;
};

} // namespace playtest
