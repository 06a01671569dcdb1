#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "driver/Logbook.h"
#include "driver/Session.h"
#include "driver/Sight.h"
#include "driver/Touch.h"
#include "engine/assets/AssetLoader.h"
#include "engine/ui/Button.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/Localize.h"
#include "foundation/content/TutorialPhaseData.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMissions.h"
#include "progress/PlayerTutorial.h"
#include "progress/RewardManager.h"
#include "screens/MessageContent.h"

#include <any>
#include <cstdio>
#include <fmt/format.h>
#include <iostream>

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

    int Pictures() const { return m_pictures; }
    const std::vector<std::string>& Missing() const { return m_missing; }

private:
    Session& m_session;
    std::filesystem::path m_out;
    int m_pictures = 0;
    std::vector<std::string> m_missing;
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
    // The loading screen stands until a second after the boot.
    session.host.Picture((out / "loading.png").string());
    // A believable player: the bot's own progress through the first world.
    Campaign player(session, {.seed = common.seed, .worlds = 1, .verbose = common.verbose});
    if (!player.Play()) {
        std::cout << "the player got stuck: " << player.Failure() << "\n";
        return 1;
    }
    // Home, once every popup on the way there has been dealt with for a while.
    for (int look = 0, calm = 0; look < 2000 && calm < 8; ++look) {
        calm = IsShown("home") && !AnyPopupShown() ? calm + 1 : 0;
        if (calm > 0 || !player.Act())
            session.Run(0.25f);
    }
    tour.Picture("home");

    Finger finger(session.host);
    for (const char* view : {"world_selection", "missions", "collection", "settings", "upgrades", "menu",
                             "profile", "shop", "message_energy", "congratulations"})
        tour.Over(view);
    tour.Over(
        "message",
        morsel::Localize({"Message.NotEnough",
                          {std::string(morsel::CurrencyTypeUtils::GetEmoji(morsel::CurrencyType::COIN))}}));
    tour.Over("ingredient_details", morsel::IngredientManager::Instance()->GetIngredientForId("bread"));
    tour.Over("client_details", morsel::ClientManager::Instance()->GetClient("01_01_hen"));
    const auto missions = morsel::PlayerData::Part<morsel::PlayerMissions>()->GetMissions();
    if (!missions.empty())
        tour.Over("mission_notification", missions.front());
    const auto& rewards = morsel::RewardManager::Instance()->AllRewards();
    if (!rewards.empty())
        tour.Over("reward", rewards.front());
    const auto& phases = morsel::PlayerData::Part<morsel::PlayerTutorial>()->Phases();
    if (phases.size() > 1 && !phases[1].Steps.empty())
        tour.Over("tutorial", phases[1].Steps.front());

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
    for (int placed = 0; placed < 40 && LookAtBoard().EmptyCount() > LookAtBoard().side; ++placed)
        if (!player.Act())
            session.Run(0.25f);
    session.RunUntil([] { return LookAtTray().size() == 3; }, 10);
    tour.Picture("game");
    if (const auto tray = LookAtTray(); !tray.empty()) {
        const glm::vec2 start = MiddleOf(tray.front().shape->GetObject());
        session.host.Press(start);
        session.host.Frame();
        const glm::vec2 board = MiddleOf(morsel::Grid::Instance()->GetObject());
        for (int step = 1; step <= 20; ++step) {
            session.host.MoveTo(glm::mix(start, board, static_cast<float>(step) / 20.0f));
            session.host.Frame();
        }
        session.host.Picture((out / "play-drag.png").string());
        session.host.Cancel();
        session.Run(0.5f);
    }
    // The results before the experience they grant is revealed over them.
    for (const char* view : {"message_fail", "fail", "success"})
        tour.Over(view, {}, 0.3f);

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
