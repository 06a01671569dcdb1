#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "driver/Logbook.h"
#include "driver/Session.h"
#include "driver/Sight.h"
#include "engine/assets/AssetLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/Localize.h"
#include "foundation/content/TutorialPhaseData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMissions.h"
#include "progress/PlayerTutorial.h"
#include "progress/RewardManager.h"
#include "screens/MessageContent.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <fmt/format.h>
#include <functional>
#include <iostream>
#include <set>

namespace playtest {
namespace {

constexpr const char* kPopups[] = {
    "tutorial", "congratulations", "mission_notification", "reward",          "message_fail",   "success",
    "fail",     "message",         "message_energy",       "level_selection", "world_selection"};

bool AnyPopupShown()
{
    for (const char* view : kPopups)
        if (IsShown(view))
            return true;
    return false;
}

// Shown, with no other popup open or on its way over it.
bool ShownAlone(std::string_view view)
{
    if (!IsShown(view))
        return false;
    for (const char* popup : kPopups)
        if (const morsel::UIView* found = morsel::UIManager::Instance()->GetView(popup);
            popup != view && found && found->IsOpened())
            return false;
    return true;
}

// Turns played in a level before its picture, so that the board holds a game.
constexpr int kBoardTurns = 4;

class Tour
{
public:
    Tour(Session& session, std::filesystem::path out) : m_session(session), m_out(std::move(out)) {}

    // Lets the pictures loaded by address arrive, then draws the screen.
    bool Picture(const std::string& name, float settle = 1.0f)
    {
        m_session.Run(settle);
        const bool saved = m_session.host.Picture((m_out / (name + ".png")).string());
        if (saved)
            ++m_pictures;
        else
            m_missing.push_back(name);
        return saved;
    }

    // Opens a view over the screen, pictures it once shown, and closes it again.
    void Over(const std::string& view, std::any parameter = {}, float settle = 1.0f)
    {
        morsel::UIManager::Instance()->OpenViewAdditive(view, std::move(parameter));
        if (!m_session.RunUntil([&] { return IsShown(view); }, 5)) {
            m_missing.push_back(view);
            return;
        }
        Picture(view, settle);
        morsel::UIManager::Instance()->CloseView(view);
        m_session.Run(0.6f);
    }

    // Pictures a view the game opens by itself, then waits until it has gone for a while, as
    // popups of its kind may follow one another.
    void Awaited(const std::string& view, float settle = 1.0f)
    {
        if (!m_session.RunUntil([&] { return IsShown(view); }, 5)) {
            m_missing.push_back(view);
            return;
        }
        Picture(view, settle);
        constexpr float kLook = 0.25f;
        for (float gone = 0, waited = 0; gone < 3 && waited < 60; waited += kLook) {
            m_session.Run(kLook);
            gone = IsShown(view) ? 0 : gone + kLook;
        }
    }

    void Missing(const std::string& name) { m_missing.push_back(name); }
    bool Has(const std::string& name) const { return m_taken.contains(name); }
    // Pictures a moment once, the first time it comes.
    void Once(const std::string& name, float settle = 1.0f)
    {
        if (m_taken.insert(name).second)
            Picture(name, settle);
    }

    int Pictures() const { return m_pictures; }
    const std::vector<std::string>& Missing() const { return m_missing; }

private:
    Session& m_session;
    std::filesystem::path m_out;
    int m_pictures = 0;
    std::vector<std::string> m_missing;
    std::set<std::string> m_taken;
};

// The player's game goes on while the tour watches for the moments of play worth a picture:
// the results of a won and of a lost level, the offer to continue, an attack, a boss, and a
// level of each world a few turns in.
class PlayWatch
{
public:
    PlayWatch(Session& session, Tour& tour, Campaign& player)
        : m_session(session), m_tour(tour), m_player(player)
    {
    }

    // Plays until the condition holds; false when the player ran out of looks first.
    // The results are pictured once past the lesson's first levels, as a player's usual ones.
    void WatchResults() { m_results = true; }

    bool Until(const std::function<bool()>& done, int looks = 200000)
    {
        for (int look = 0; look < looks; ++look) {
            if (done())
                return true;
            Step();
        }
        return false;
    }

    std::vector<std::string> Wanted() const
    {
        std::vector<std::string> names = {"success",     "fail",      "message_fail",
                                          "play-attack", "play-boss", "play-board-6x6"};
        for (std::size_t world = 1; world <= morsel::LevelManager::Instance()->Worlds().size(); ++world)
            names.push_back(WorldPicture(world));
        return names;
    }

    // A level on screen, ready for the next piece, with at least this many turns played in it.
    bool InLevelFor(int turns) const
    {
        return IsShown("game") && !AnyPopupShown() && LookAtTray().size() == 3 &&
               m_player.Turns() - m_levelTurns >= turns;
    }

private:
    static std::string WorldPicture(std::size_t world) { return fmt::format("play-world-{}", world); }

    void Step()
    {
        for (const char* results : {"success", "fail", "message_fail"})
            if (m_results && ShownAlone(results) && IsShown("game"))
                m_tour.Once(results, 0);
        const morsel::LevelManager& level = *morsel::LevelManager::Instance();
        if (level.CurrentLevel() && level.CurrentLevel()->Name != m_level) {
            m_level = level.CurrentLevel()->Name;
            m_levelTurns = m_player.Turns();
        }
        const bool inLevel = InLevelFor(0);
        const SeenBoard board = LookAtBoard();
        const bool boardInPlay = board.EmptyCount() < board.side * board.side;
        if (InLevelFor(kBoardTurns) && boardInPlay && !level.IsHardMode())
            if (const auto world = level.CurrentWorld()) {
                const auto& worlds = level.Worlds();
                const auto at = std::ranges::find(worlds, world) - worlds.begin();
                m_tour.Once(WorldPicture(static_cast<std::size_t>(at) + 1));
            }
        if (InLevelFor(kBoardTurns) && LookAtBoard().side == 6)
            m_tour.Once("play-board-6x6");
        const auto requests = LookAtRequests();
        if (inLevel && std::ranges::any_of(requests, [](const SeenRequest& request) { return request.boss; }))
            m_tour.Once("play-boss");
        // A client one turn from its attack: the next piece brings it on.
        const bool attackDue =
            inLevel && !m_tour.Has("play-attack") && !level.Attacked() &&
            std::ranges::any_of(requests, [](const SeenRequest& request) { return request.countdown == 1; });
        if (!m_player.Act())
            m_session.Run(0.25f);
        if (attackDue && m_session.RunUntil([] { return morsel::LevelManager::Instance()->Attacked(); }, 5))
            m_tour.Once("play-attack", 0);
    }

    Session& m_session;
    Tour& m_tour;
    Campaign& m_player;
    std::string m_level;
    int m_levelTurns = 0;
    bool m_results = false;
};

bool ParseSize(const std::string& size, engine::ScreenInfo& screen)
{
    int width = 0;
    int height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 200 || height < 200)
        return false;
    screen = {.width = width,
              .height = height,
              .safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)}};
    return true;
}

} // namespace

int RunTour(const Common& common, const std::filesystem::path& out, const std::string& size,
            const std::string& language)
{
    engine::ScreenInfo screen;
    if (!ParseSize(size, screen) || (language != "English" && language != "French")) {
        std::cout << "the size is WxH and the language English or French\n";
        return 1;
    }
    std::filesystem::create_directories(out);
    Logbook log(common.verbose);
    Session session(common.assets, screen, common.seed);
    session.services.Device().SetLanguage(language == "French" ? "fr" : "en");
    session.scene.System<engine::AssetLoader>().SetSynchronous(true);
    if (!session.BootGame()) {
        std::cout << "the game did not boot\n";
        return 1;
    }
    Tour tour(session, out);
    // The loading screen stands until a second after the boot: pictured once it has faded in.
    session.RunUntil(
        [] {
            const morsel::UIView* loading = morsel::UIManager::Instance()->GetView("loading");
            const auto* group = loading ? loading->GetObject().GetComponent<engine::CanvasGroup>() : nullptr;
            return !group || group->Alpha() >= 1.0f;
        },
        1);
    tour.Picture("loading", 0);
    // A believable player: the bot's own progress through the first world.
    Campaign player(session, {.seed = common.seed, .verbose = common.verbose});
    PlayWatch watch(session, tour, player);
    if (!watch.Until([] { return morsel::PlayerData::Part<morsel::PlayerInfo>()->LastWorldIndex() >= 1; })) {
        std::cout << "the player got stuck in the first world\n";
        return 1;
    }
    // Home, once every popup on the way there has been dealt with for a while.
    for (int look = 0, calm = 0; look < 2000 && calm < 8; ++look) {
        calm = IsShown("home") && !AnyPopupShown() ? calm + 1 : 0;
        if (calm > 0 || !player.Act())
            session.Run(0.25f);
    }
    tour.Picture("home");

    for (const char* view : {"world_selection", "missions", "collection", "settings", "upgrades", "menu",
                             "profile", "shop", "message_energy"})
        tour.Over(view);
    // Once its first message is written out whole.
    tour.Over("congratulations", {}, 2.5f);
    tour.Over(
        "message",
        morsel::Localize({"Message.NotEnough",
                          {std::string(morsel::CurrencyTypeUtils::GetEmoji(morsel::CurrencyType::COIN))}}));
    tour.Over("ingredient_details", morsel::IngredientManager::Instance()->GetIngredientForId("bread"));
    tour.Over("client_details", morsel::ClientManager::Instance()->GetClient("01_01_hen"));
    // The first open mission reaches its target through the player's progress, and the game
    // announces it.
    auto& progress = *morsel::PlayerData::Part<morsel::PlayerMissions>();
    const auto missions = progress.GetMissions();
    const auto open = std::ranges::find_if(
        missions, [&](const auto& mission) { return progress.GetProgression(mission) < mission->Amount; });
    if (open != missions.end()) {
        progress.IncreaseProgression((*open)->Type, (*open)->Amount - progress.GetProgression(*open));
        tour.Awaited("mission_notification");
    } else {
        tour.Missing("mission_notification");
    }
    const auto& rewards = morsel::RewardManager::Instance()->AllRewards();
    if (!rewards.empty())
        tour.Over("reward", rewards.front());
    else
        tour.Missing("reward");
    const auto& phases = morsel::PlayerData::Part<morsel::PlayerTutorial>()->Phases();
    if (phases.size() > 1 && !phases[1].Steps.empty())
        tour.Over("tutorial", phases[1].Steps.front());
    else
        tour.Missing("tutorial");

    // A level of the second world from its card, a few pieces played, one held over the board.
    bool sawCards = false;
    for (int look = 0; look < 4000 && !(IsShown("game") && LookAtTray().size() == 3); ++look) {
        if (!sawCards && IsShown("level_selection")) {
            sawCards = tour.Picture("level_selection");
            continue;
        }
        if (!player.Act())
            session.Run(0.25f);
    }
    if (!sawCards)
        tour.Missing("level_selection");
    for (int placed = 0; placed < 40 && LookAtBoard().EmptyCount() > LookAtBoard().side; ++placed)
        if (!player.Act())
            session.Run(0.25f);
    const bool inLevel = session.RunUntil([] { return IsShown("game") && LookAtTray().size() == 3; }, 10);
    if (inLevel)
        tour.Picture("game");
    else
        tour.Missing("game");
    if (const auto tray = LookAtTray(); inLevel && !tray.empty()) {
        const glm::vec2 start = MiddleOf(tray.front().shape->GetObject());
        session.host.Press(start);
        session.host.Frame();
        const glm::vec2 board = MiddleOf(morsel::Grid::Instance()->GetObject());
        for (int step = 1; step <= 20; ++step) {
            session.host.MoveTo(glm::mix(start, board, static_cast<float>(step) / 20.0f));
            session.host.Frame();
        }
        tour.Picture("play-drag", 0);
        session.host.Cancel();
        session.Run(0.5f);
    } else {
        tour.Missing("play-drag");
    }
    watch.WatchResults();
    // The rest of the game, for the moments of play that only come on the way.
    const auto wanted = watch.Wanted();
    const bool sawAll = watch.Until(
        [&] { return std::ranges::all_of(wanted, [&](const std::string& name) { return tour.Has(name); }); });
    if (!sawAll)
        for (const std::string& name : wanted)
            if (!tour.Has(name))
                tour.Missing(name);

    std::cout << fmt::format("{} pictures in {}\n", tour.Pictures(), out.string());
    for (const std::string& missing : tour.Missing())
        std::cout << "missing: " << missing << "\n";
    for (const std::string& trouble : log.Troubles())
        std::cout << "log: " << trouble << "\n";
    if (tour.Missing().empty() && log.Troubles().empty())
        return 0;
    std::cout << fmt::format("replay: playtest tour --seed {} --out {} --size {} --language {}\n",
                             common.seed, out.string(), size, language);
    return 1;
}

} // namespace playtest
