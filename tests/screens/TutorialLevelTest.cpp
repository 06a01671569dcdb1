#include "engine/ui/Label.h"
#include "foundation/content/Localize.h"
#include "foundation/content/TutorialPhaseData.h"
#include "progress/PlayerTutorial.h"
#include "progress/RewardManager.h"
#include "screens/TutorialView.h"
#include "support/LevelScene.h"
#include "support/ScreenScene.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <thread>

using namespace morsel;
using testing_support::LevelScene;

namespace {

// The first-run level as a new player meets it: booted in the first phase, with its overlay.
struct TutorialLevel : LevelScene
{
    explicit TutorialLevel(engine::ScreenInfo screen = {}, const std::string& language = "en")
        : LevelScene(0, screen, language)
    {
        EXPECT_TRUE(RunUntil([] { return Levels().CanPlay() && OverlayOpen(); }, 20));
    }

    static PlayerTutorial& Tutorial() { return *PlayerData::Part<PlayerTutorial>(); }
    static UIView& Overlay() { return *UIManager::Instance()->GetView("tutorial"); }
    static bool OverlayOpen() { return Overlay().IsOpened(); }
    static engine::Object& OverlayAt(std::string_view path) { return Overlay().GetObject().Get(path); }
    static engine::Object& GameAt(std::string_view path)
    {
        return UIManager::Instance()->GetView("game")->GetObject().Get(path);
    }
    static std::string Shown() { return OverlayAt("SafeArea/Popup/Text").Require<engine::Label>().Text(); }
    static bool BinShown() { return GameAt("SafeArea/Table/BinButton").ActiveInHierarchy(); }

    void Tap(const engine::Object& object)
    {
        host.Tap(Middle(object.Rect()));
        Run(0.3f);
    }
    // Taps the overlay until it closes, the whole of each message read first and handed to the
    // look.
    void ReadOverlay(const std::function<void()>& look = {})
    {
        for (int tap = 0; tap < 40 && OverlayOpen(); ++tap) {
            Run(3);
            if (look)
                look();
            Tap(OverlayAt("Button"));
        }
        Run(0.5f);
    }
    // Pages through the overlay until the step on show is the given one.
    void ReadUntilStep(int step)
    {
        for (int tap = 0; tap < 40 && Tutorial().CurrentStepIndex() < step; ++tap) {
            Run(3);
            Tap(OverlayAt("Button"));
        }
        Run(3);
    }
    void FillWithRocksButOne()
    {
        const auto rock = IngredientManager::Instance()->GetObstacleForId("rock");
        ASSERT_NE(rock, nullptr);
        for (int x = 0; x < Board().Width(); ++x)
            for (int y = 0; y < Board().Height(); ++y)
                if ((x != 0 || y != 0) && Board().Cell(x, y)->IsEmpty())
                    Lay(rock, {x, y});
    }
};

// Whether a piece lands whole on empty cells with its first cell at the board cell.
bool FitsAt(const Shape& piece, glm::ivec2 at)
{
    glm::ivec2 lead{0};
    if (!LevelScene::FirstCell(piece, &lead))
        return false;
    const auto& cells = piece.Cells();
    for (std::size_t x = 0; x < cells.size(); ++x)
        for (std::size_t y = 0; y < cells[x].size(); ++y) {
            if (!cells[x][y])
                continue;
            const glm::ivec2 cell = at + glm::ivec2(x, y) - lead;
            const GridCell* below = LevelScene::Board().Cell(cell.x, cell.y);
            if (!below || !below->IsEmpty())
                return false;
        }
    return true;
}

// The phone shapes the game meets: 9:16, a tall 9:21 with a notch, and a 3:4 tablet.
const std::array<std::pair<const char*, engine::ScreenInfo>, 3> kShapes{{
    {"9x16", engine::ScreenInfo{}},
    {"9x21-notch", engine::ScreenInfo{.width = 1080, .height = 2520, .safeArea = {0, 90, 1080, 2310}}},
    {"3x4", engine::ScreenInfo{.width = 1080, .height = 1440, .safeArea = {0, 0, 1080, 1440}}},
}};

struct Drop
{
    std::size_t slot;
    glm::ivec2 at;
};

// A player who drags pieces onto the board at random, now and then where they do not fit,
// and empties the board now and then once the bin is out. It reads each overlay through, after
// handing it to the look, and stops at the end of the level or after the given number of plays;
// false when it found itself with no way on.
bool PlayAtRandom(TutorialLevel& game, unsigned seed, int plays, const std::function<void()>& look = {})
{
    std::mt19937 draws(seed);
    const auto chance = [&draws](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(draws) < percent;
    };
    for (int play = 0; play < plays && !UIManager::Instance()->GetView("success")->IsOpened(); ++play) {
        if (TutorialLevel::OverlayOpen()) {
            game.ReadOverlay(look);
            continue;
        }
        if (!game.RunUntil([] { return LevelScene::Levels().CanPlay() || TutorialLevel::OverlayOpen(); },
                           30) ||
            TutorialLevel::OverlayOpen())
            continue;
        std::vector<Drop> fitting;
        std::vector<Drop> anywhere;
        const auto& shapes = BottomContainer::Instance()->Shapes();
        for (std::size_t slot = 0; slot < shapes.size(); ++slot)
            for (int x = 0; x < LevelScene::Board().Width(); ++x)
                for (int y = 0; y < LevelScene::Board().Height(); ++y)
                    if (const Shape* piece = shapes[slot].Get()) {
                        anywhere.push_back({slot, {x, y}});
                        if (FitsAt(*piece, {x, y}))
                            fitting.push_back({slot, {x, y}});
                    }
        const bool waitsForRefusal = TutorialLevel::Tutorial().CurrentStepIndex() == 7;
        if (fitting.empty() && !TutorialLevel::BinShown() && !waitsForRefusal) {
            ADD_FAILURE() << "stuck at step " << TutorialLevel::Tutorial().CurrentStepIndex();
            return false;
        }
        if (TutorialLevel::BinShown() && (fitting.empty() || chance(10))) {
            game.Tap(TutorialLevel::GameAt("SafeArea/Table/BinButton"));
            game.Tap(UIManager::Instance()->GetView("message")->GetObject().Get(
                "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton"));
            continue;
        }
        const std::vector<Drop>& from = fitting.empty() || chance(20) ? anywhere : fitting;
        const Drop drop = from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(draws)];
        game.DragPieceTo(drop.slot, drop.at);
        game.Run(0.3f);
    }
    return true;
}

// Whatever the draws, no board leaves that player without a way on, and the level ends.
TEST(TutorialLevelTest, RandomPlaysAlwaysReachTheEndOfTheLevel)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        TutorialLevel game;
        ASSERT_TRUE(PlayAtRandom(game, seed, 200));
        EXPECT_TRUE(UIManager::Instance()->GetView("success")->IsOpened());
        game.Run(2);
        EXPECT_EQ(TutorialLevel::Tutorial().CurrentPhase(), 1);
    }
}

// Where the data cannot keep the board open, the bin comes out with a word of why, except at
// the step that asks for a refused drop, which the stuck tray gives at once.
TEST(TutorialLevelTest, ABoardWhereNoPieceFitsBringsOutTheBinUnlessARefusalIsAwaited)
{
    for (const int step : {3, 7}) {
        SCOPED_TRACE(step);
        TutorialLevel game;
        game.ReadOverlay();
        while (TutorialLevel::Tutorial().CurrentStepIndex() < step)
            TutorialLevel::Tutorial().NextStep();
        ASSERT_FALSE(TutorialLevel::BinShown());
        game.FillWithRocksButOne();
        game.Run(1);
        EXPECT_EQ(TutorialLevel::BinShown(), step != 7);
        EXPECT_EQ(TutorialLevel::OverlayOpen(), step != 7);
        if (step != 7) {
            game.Run(3);
            EXPECT_EQ(TutorialLevel::Shown(), Localize({"Tutorial.NoFit.A", {}}));
            game.ReadOverlay();
            EXPECT_EQ(TutorialLevel::Tutorial().CurrentStepIndex(), step) << "the cursor stays";
        }
    }
}

// The last message of a step that waits for play gives way to the touch that drags a piece,
// also when the step was shown in the middle of a turn: the piece follows the finger as soon
// as the turn is over.
TEST(TutorialLevelTest, ADragStartedOverTheOverlayAtAWaitingStepMovesThePiece)
{
    TutorialLevel game;
    game.ReadUntilStep(3);
    ASSERT_TRUE(TutorialLevel::OverlayOpen());
    auto place = LevelScene::FreePlaceFor(0);
    ASSERT_TRUE(place);
    EXPECT_TRUE(game.DragPieceTo(0, *place)) << "the piece was placed and its turn began";
    EXPECT_FALSE(TutorialLevel::OverlayOpen());

    // The first client fed opens the next step while its turn still runs.
    for (int turn = 0; turn < 6 && !TutorialLevel::OverlayOpen(); ++turn) {
        ASSERT_TRUE(
            game.RunUntil([] { return LevelScene::Levels().CanPlay() || TutorialLevel::OverlayOpen(); }));
        if (TutorialLevel::OverlayOpen())
            break;
        place = LevelScene::FreePlaceFor(0);
        ASSERT_TRUE(place);
        game.DragPieceTo(0, *place);
        game.RunUntil([] { return TutorialLevel::OverlayOpen(); }, 3);
    }
    ASSERT_EQ(TutorialLevel::Tutorial().CurrentStepIndex(), 4);
    ASSERT_FALSE(LevelScene::Levels().CanPlay()) << "the turn is still running";
    game.ReadUntilStep(4); // the first message read
    game.Tap(TutorialLevel::OverlayAt("Button"));
    game.Run(3);
    const Shape* piece = BottomContainer::Instance()->Shapes().at(0).Get();
    ASSERT_NE(piece, nullptr);
    glm::vec2 finger = LevelScene::Middle(LevelScene::FirstCell(*piece)->Rect());
    game.host.Press(finger);
    game.Frames(1);
    // Past the drag threshold at once, while the turn is still running.
    finger.y += 20;
    game.host.MoveTo(finger);
    game.Frames(1);
    ASSERT_FALSE(LevelScene::Levels().CanPlay());
    for (int frame = 0; frame < 120 && !LevelScene::Levels().IsDragging(); ++frame) {
        finger.y += 0.5f;
        game.host.MoveTo(finger);
        game.Frames(1);
    }
    EXPECT_FALSE(TutorialLevel::OverlayOpen());
    EXPECT_TRUE(LevelScene::Levels().IsDragging()) << "the piece is lifted once the turn is over";
    game.host.Release(finger);
    game.Frames(2);
}

// Every step's message keeps clear of its hole, and each hole lies over what it shows, at the
// phone shapes the game meets, a tall one with a notch and a tablet among them.
TEST(TutorialLevelTest, EachStepsHoleCoversItsElementAndItsMessageKeepsClearAtEveryShape)
{
    for (const auto& [name, screen] : kShapes) {
        SCOPED_TRACE(name);
        TutorialLevel game(screen);
        game.Run(1);
        const auto bounds = [](const engine::Object& object) {
            const auto corners = object.Rect().WorldCorners();
            return std::pair{glm::vec2(corners[0]), glm::vec2(corners[2])};
        };
        const auto spot = [&](TutorialRefPos position) {
            return bounds(TutorialLevel::OverlayAt(std::string("SafeArea/Placeholders/") +
                                                   std::string(TutorialRefPosUtils::GetPath(position))));
        };
        const auto element = [&](TutorialRefPos position) -> const engine::Object* {
            switch (position) {
            case TutorialRefPos::GOALS:
                return &TutorialLevel::GameAt("SafeArea/Header/Header/TurnsLeftContainer");
            case TutorialRefPos::CLIENTS:
                return &LevelScene::ClientAt(1).GetObject();
            case TutorialRefPos::CLIENT_LEFT:
            case TutorialRefPos::CLIENT_LEFT_DROP:
                return &LevelScene::ClientAt(0).GetObject();
            case TutorialRefPos::GRID:
                return &LevelScene::Board().GetObject();
            case TutorialRefPos::BIN:
                return &TutorialLevel::GameAt("SafeArea/Table/BinButton");
            case TutorialRefPos::BOTTOM_CONTAINER:
                return &BottomContainer::Instance()->GetObject();
            default:
                return nullptr;
            }
        };
        const auto& steps = TutorialLevel::Tutorial().Phases().front().Steps;
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const TutorialStep& step = steps[index];
            const auto [holeMin, holeMax] = spot(step.MaskPos);
            const auto [textMin, textMax] = spot(step.MessagePos);
            const bool apart = textMax.x <= holeMin.x || holeMax.x <= textMin.x || textMax.y <= holeMin.y ||
                               holeMax.y <= textMin.y;
            EXPECT_TRUE(apart) << "step " << index;
            const engine::Object* shown = element(step.MaskPos);
            ASSERT_NE(shown, nullptr) << "step " << index;
            const glm::vec2 middle = LevelScene::Middle(shown->Rect());
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(middle, holeMin)) &&
                        glm::all(glm::lessThanEqual(middle, holeMax)))
                << "step " << index << ": " << middle.x << "," << middle.y << " outside " << holeMin.x << ","
                << holeMin.y << " " << holeMax.x << "," << holeMax.y;
        }
    }
}

// Each step of the first-run level as the player meets it, at every shape and in both
// languages, drawn into the temporary folder to be looked at. Slow, and only for looking: run
// it with --gtest_also_run_disabled_tests.
TEST(TutorialLevelPictures, DISABLED_EachStepAtEveryShapeInBothLanguages)
{
    const auto folder = std::filesystem::temp_directory_path() / "morsel-tutorial";
    std::filesystem::create_directories(folder);
    for (const auto& [name, screen] : kShapes)
        for (const char* language : {"en", "fr"}) {
            TutorialLevel game(screen, language);
            int shown = -1;
            PlayAtRandom(game, 1, 200, [&] {
                const int step = TutorialLevel::Tutorial().CurrentStepIndex();
                if (step == shown)
                    return;
                shown = step;
                for (int frame = 0; frame < 40; ++frame) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    game.host.Frame();
                }
                game.host.Picture(
                    (folder / fmt::format("step{:02}-{}-{}.png", step, name, language)).string());
            });
        }
}

// The lesson on ingredient levels over the reward reveal, at every shape and in both languages,
// drawn into the temporary folder to be looked at; run it with --gtest_also_run_disabled_tests.
TEST(TutorialLevelPictures, DISABLED_TheIngredientLevelLessonAtEveryShapeInBothLanguages)
{
    for (const auto& [name, screen] : kShapes)
        for (const char* language : {"en", "fr"}) {
            testing_support::ScreenScene game(
                {.screen = screen,
                 .language = language,
                 .saved = {{"playerTutorial",
                            R"({"WorldChanged":false,"ShownCongratulations":false,"CurrentPhase":2})"}}});
            ASSERT_TRUE(game.Show("home"));
            LevelManager::Instance()->Setup(LevelManager::Instance()->CurrentWorld()->Levels.front());
            RewardManager::Instance()->GetRandomLevelIngredient(100);
            ASSERT_TRUE(game.RunUntil([] { return TutorialLevel::OverlayOpen(); }, 15));
            game.Run(4);
            EXPECT_TRUE(game.Picture(fmt::format("reward-lesson-{}-{}", name, language)));
        }
}

} // namespace
