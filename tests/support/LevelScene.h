#pragma once

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "foundation/content/LevelData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "play/BottomContainer.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMenu.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"
#include "support/GameScene.h"
#include "support/ScriptedRandom.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The real game booted past its loading screen on the virtual clock, with scripted game draws,
// a player past every tutorial (the home screen's would stop the game's time) or in the phase given, and what
// a test of level play needs: a level opened on the in-level screen, requests laid on the board, turns played
// out. Header-only: it calls into the game.
class LevelScene : public GameScene
{
public:
    // Past every tutorial unless told otherwise: the home screen's would stop the game's time.
    explicit LevelScene(int tutorialPhase = 3, engine::ScreenInfo screen = {},
                        const std::string& language = "en")
        : GameScene(screen)
    {
        services.Device().SetLanguage(language);
        store.SetString(
            "playerTutorial",
            fmt::format(R"({{"WorldChanged":false,"ShownCongratulations":false,"CurrentPhase":{}}})",
                        tutorialPhase));
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        scene.SetGameRandom(std::move(scripted));
        EXPECT_TRUE(morsel::PrepareStage(scene, MORSEL_TEST_ASSETS));
        scene.Load(morsel::BuildGameScene);
        services.PublisherRecord().Start({});
        EXPECT_TRUE(RunUntilLoaded([] {
            const morsel::UIView* view = morsel::UIManager::Instance()->CurrentView();
            return view && view->Id() != "loading" && view->IsOpened();
        }));
    }

    static morsel::LevelManager& Levels() { return *morsel::LevelManager::Instance(); }
    static morsel::Grid& Board() { return *morsel::Grid::Instance(); }
    static const std::vector<engine::Weak<morsel::Client>>& Clients()
    {
        return morsel::ClientManager::Instance()->CurrentClients();
    }
    static morsel::Client& ClientAt(std::size_t slot) { return *Clients().at(slot); }

    // Opens the in-level screen with the level, as a level card does, and waits until the
    // player may act; false when that never comes.
    // The catalog's first ingredient of each of the level's types is equipped first, as a level
    // card asks.
    bool Play(std::shared_ptr<const morsel::LevelData> level)
    {
        auto& menu = *morsel::PlayerData::Part<morsel::PlayerMenu>();
        for (const morsel::IngredientType type : level->IngredientTypes)
            if (const auto choices =
                    morsel::IngredientManager::Instance()->GetIngredientsForType(type, false);
                !choices.empty())
                menu.SelectIngredient(choices.front());
        morsel::UIManager::Instance()->OpenView("game", std::move(level));
        return RunUntilLoaded([] { return Levels().CanPlay(); });
    }

    // A level of the shipped clients, in this order, made in code.
    static std::shared_ptr<const morsel::LevelData> MakeLevel(const std::vector<std::string>& clients,
                                                              const std::vector<std::string>& bosses,
                                                              int toFeed, int turns, int visible,
                                                              int side = 6)
    {
        const auto& world = *Levels().CurrentWorld();
        return std::make_shared<const morsel::LevelData>("test", "Test",
                                                         world.Levels.front()->IngredientTypes, toFeed, turns,
                                                         clients, bosses, side, true, visible);
    }

    // Puts the ingredients of the client's request on empty board cells, as a placed piece
    // leaves them; false when the request fits nowhere.
    static bool LayRequest(const morsel::Client& client)
    {
        const morsel::Shape& request = *client.Request();
        glm::ivec2 lead{0};
        const auto place = FreePlaceFor(request);
        if (!place || !FirstCell(request, &lead))
            return false;
        const auto& cells = request.Cells();
        for (std::size_t x = 0; x < cells.size(); ++x)
            for (std::size_t y = 0; y < cells[x].size(); ++y)
                if (const morsel::ShapeCell* cell = cells[x][y]; cell && cell->GetIngredient())
                    Lay(cell->GetIngredient()->Data(), *place + glm::ivec2(x, y) - lead);
        return true;
    }

    // One ingredient or obstacle of that record on the board cell.
    static void Lay(std::shared_ptr<const morsel::IngredientData> data, glm::ivec2 at)
    {
        morsel::GridCell* cell = Board().Cell(at.x, at.y);
        ASSERT_NE(cell, nullptr) << at.x << "," << at.y;
        auto* ingredient = static_cast<morsel::Ingredient*>(
            morsel::Pool::Instance()->GetObject(data->IsObstacle ? "obstacle" : "ingredient"));
        ASSERT_NE(ingredient, nullptr);
        ingredient->Setup(std::move(data), false);
        cell->SetIngredient(ingredient, morsel::AnimationType::NONE, true, "");
    }

    // The point on screen at the middle of a rectangle.
    static glm::vec2 Middle(const engine::RectTransform& rect)
    {
        return glm::vec2(rect.TransformPoint(glm::vec3(rect.LocalRect().Center(), 0)));
    }

    // The piece's first cell holding an ingredient, x outer and y inner, and its place.
    static morsel::ShapeCell* FirstCell(const morsel::Shape& piece, glm::ivec2* coord = nullptr)
    {
        const auto& cells = piece.Cells();
        for (std::size_t x = 0; x < cells.size(); ++x)
            for (std::size_t y = 0; y < cells[x].size(); ++y)
                if (cells[x][y] && cells[x][y]->GetIngredient()) {
                    if (coord)
                        *coord = {x, y};
                    return cells[x][y];
                }
        return nullptr;
    }

    // The first board cell, in scan order, on which the piece's first cell can land with every
    // cell of the piece on an empty board cell; none when it fits nowhere.
    static std::optional<glm::ivec2> FreePlaceFor(const morsel::Shape& piece)
    {
        glm::ivec2 lead{0};
        if (!FirstCell(piece, &lead))
            return std::nullopt;
        const auto& cells = piece.Cells();
        for (int x = 0; x < Board().Width(); ++x)
            for (int y = 0; y < Board().Height(); ++y) {
                bool fits = true;
                for (std::size_t cx = 0; cx < cells.size() && fits; ++cx)
                    for (std::size_t cy = 0; cy < cells[cx].size() && fits; ++cy) {
                        if (!cells[cx][cy] || !cells[cx][cy]->GetIngredient())
                            continue;
                        const glm::ivec2 at = glm::ivec2(x, y) + glm::ivec2(cx, cy) - lead;
                        const morsel::GridCell* below = Board().Cell(at.x, at.y);
                        fits = below && below->IsEmpty();
                    }
                if (fits)
                    return glm::ivec2(x, y);
            }
        return std::nullopt;
    }
    static std::optional<glm::ivec2> FreePlaceFor(std::size_t traySlot)
    {
        const morsel::Shape* piece = morsel::BottomContainer::Instance()->Shapes().at(traySlot).Get();
        return piece ? FreePlaceFor(*piece) : std::nullopt;
    }

    // Drags the tray's piece in that slot with the finger, as a player does, so that its first
    // cell (in the scan order of the piece) lands on the board cell given, and lets go. The
    // finger is steered by where that cell rides, since the piece rides above the finger.
    // True when the piece was taken, which starts a turn.
    bool DragPieceTo(std::size_t slot, glm::ivec2 at)
    {
        morsel::Shape* piece = morsel::BottomContainer::Instance()->Shapes().at(slot).Get();
        morsel::GridCell* target = Board().Cell(at.x, at.y);
        if (!piece || !target)
            return false;
        morsel::ShapeCell* first = FirstCell(*piece);
        if (!first)
            return false;
        const engine::Weak<morsel::ShapeCell> lead(first);
        glm::vec2 finger = Middle(first->Rect());
        host.Press(finger);
        Frames(2);
        for (int step = 0; step < 4 && lead; ++step) {
            finger += (Middle(target->Rect()) - Middle(lead->Rect())) * 0.5f;
            host.MoveTo(finger);
            Frames(3);
        }
        for (int step = 0; step < 3 && lead; ++step) {
            finger += Middle(target->Rect()) - Middle(lead->Rect());
            host.MoveTo(finger);
            Frames(2);
        }
        host.Release(finger);
        Frames(2);
        return !Levels().CanPlay();
    }

    // Plays one turn as a placed piece starts it, and waits for its end.
    bool PlayTurn()
    {
        Levels().UseTurn();
        return FinishTurn();
    }
    bool FinishTurn()
    {
        return RunUntil([] { return Levels().CanPlay(); }, 60);
    }

    // Owned by the scene.
    ScriptedRandom* random = nullptr;
};

} // namespace testing_support
