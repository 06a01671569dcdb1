#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "play/BottomContainer.h"
#include "play/BottomContainerCell.h"
#include "play/CrystalBall.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "play/ShapeManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMenu.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"
#include "scene/kit/Node.h"
#include "scene/kit/Place.h"
#include "scene/layouts/BoardLayout.h"
#include "support/GameScene.h"
#include "support/ScriptedRandom.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace testing_support {

// The real game scene booted on the virtual clock, with the board, the tray and the crystal ball
// on its canvas (those of the in-level screen when it has them) and a level opened on them as the
// in-level screen opens one. Game draws come from a scripted stream. Header-only: it calls into
// the game.
class BoardScene
{
public:
    // A player past every tutorial unless told otherwise (the home screen's would stop the
    // game's time), with nothing owned.
    explicit BoardScene(int tutorialPhase = 3)
    {
        game.store.SetString(
            "playerTutorial",
            fmt::format(R"({{"WorldChanged":false,"ShownCongratulations":false,"CurrentPhase":{}}})",
                        tutorialPhase));
        auto scripted = std::make_unique<ScriptedRandom>(ScriptedRandom::WhenEmpty::Seeded, 7);
        random = scripted.get();
        game.scene.SetGameRandom(std::move(scripted));
        EXPECT_TRUE(morsel::PrepareStage(game.scene, MORSEL_TEST_ASSETS));
        game.scene.Load(morsel::BuildGameScene);
        game.services.PublisherRecord().Start({});
        EXPECT_TRUE(game.RunUntilLoaded([] {
            return morsel::PlayerData::IsLoaded() && morsel::ShapeManager::Instance() &&
                   !morsel::ShapeManager::Instance()->GridShapes().empty();
        }));
        if (!morsel::Grid::Instance())
            PlaceBoard();
        ShowInLevelScreen();
        game.host.Frame();
    }

    // Equips the catalog's first ingredient of each of the level's types, then opens it.
    void Open(const std::shared_ptr<const morsel::LevelData>& level, bool withCrystalBall = false)
    {
        auto& menu = *morsel::PlayerData::Part<morsel::PlayerMenu>();
        for (const morsel::IngredientType type : level->IngredientTypes)
            if (const auto choices = Ingredients().GetIngredientsForType(type, false); !choices.empty())
                menu.SelectIngredient(choices.front());
        auto& levels = *morsel::LevelManager::Instance();
        levels.SetCanPlay(false);
        levels.Setup(level);
        Board().Setup();
        Ingredients().Setup();
        Tray().Clear();
        Ball().Clear();
        Ball().GetObject().SetActive(withCrystalBall);
        const engine::RoutineHandle filling = Tray().Setup();
        EXPECT_TRUE(game.RunUntil([&] { return !filling; }));
        game.Run(0.3f); // the last piece has grown in
        levels.SetCanPlay(true);
    }

    // The first level of a world of the catalog.
    static std::shared_ptr<const morsel::LevelData> FirstLevel(std::size_t world = 0)
    {
        morsel::LevelManager::Instance()->SetCurrentWorld(
            *morsel::LevelManager::Instance()->Worlds().at(world));
        return morsel::LevelManager::Instance()->Worlds().at(world)->Levels.front();
    }

    // Presses the tray slot in its middle and drags until the piece's cell at its lowest array
    // place lands over the board cell (x, y), aimed from what the screen shows; then releases.
    void DragTrayPiece(std::size_t slot, glm::ivec2 cell)
    {
        const glm::vec2 finger = HoverTrayPiece(slot, cell);
        game.host.Release(finger);
        game.host.Frame();
    }

    // Picks a tray piece up and holds it with its first cell over a board cell, which may lie off
    // the board; answers where the finger rests.
    glm::vec2 HoverTrayPiece(std::size_t slot, glm::ivec2 cell)
    {
        const glm::vec2 start = Centre(Tray().Cells().at(slot)->GetObject());
        morsel::Shape* piece = Tray().Cells().at(slot)->GetShape();
        EXPECT_NE(piece, nullptr);
        if (!piece)
            return start;
        game.host.Press(start);
        game.host.Frame();
        game.host.MoveTo(start + glm::vec2(0, 40));
        game.host.Frame();
        const morsel::ShapeCell* first = FirstCell(*piece);
        const glm::vec2 finger = start + glm::vec2(0, 40);
        const glm::vec2 target = finger + (BoardPoint(cell) - Centre(first->GetObject()));
        for (int i = 1; i <= 6; ++i) {
            game.host.MoveTo(finger + (target - finger) * (static_cast<float>(i) / 6));
            game.host.Frame();
        }
        return target;
    }

    // The middle of a board cell on screen, or where it would be past the board's edge.
    static glm::vec2 BoardPoint(glm::ivec2 cell)
    {
        const glm::vec2 origin = Centre(Board().Cell(0, 0)->GetObject());
        const glm::vec2 step = Centre(Board().Cell(1, 1)->GetObject()) - origin;
        return origin + step * glm::vec2(cell);
    }

    // The board cells lit under a dragged piece.
    static std::set<std::pair<int, int>> LitCells()
    {
        std::set<std::pair<int, int>> lit;
        for (int x = 0; x < Board().Width(); ++x)
            for (int y = 0; y < Board().Height(); ++y)
                if (Board().Cell(x, y)->IsHighlighted())
                    lit.insert({x, y});
        return lit;
    }

    // A template of the tray, request or hard request list, by name.
    static morsel::Shape& Template(std::string_view name)
    {
        const auto& shapes = *morsel::ShapeManager::Instance();
        for (const auto* list : {&shapes.GridShapes(), &shapes.RequestShapes(), &shapes.RequestShapesHard()})
            for (const auto& shape : *list)
                if (shape && shape->GetObject().Name() == name)
                    return *shape.Get();
        ADD_FAILURE() << "no piece template " << name;
        return *shapes.GridShapes().front().Get();
    }

    // Replaces the piece of a tray slot with a copy of a template carrying these records.
    morsel::Shape& PutInTray(std::size_t slot, std::string_view name, morsel::Shape::IngredientList records,
                             int rotation = 0)
    {
        morsel::BottomContainerCell& cell = *Tray().Cells().at(slot);
        cell.Clear();
        engine::Object& copy = game.scene.Instantiate(Template(name).GetObject(), &cell.GetObject());
        copy.Rect().SetLocalPosition({0, 0, 0});
        copy.Rect().SetLocalEulerAngles({0, 0, static_cast<float>(rotation)});
        auto& piece = copy.Require<morsel::Shape>();
        piece.Setup(rotation, true, false, 1,
                    std::make_shared<const morsel::Shape::IngredientList>(std::move(records)));
        game.host.Frame();
        return piece;
    }

    // Puts a catalog ingredient or obstacle on a board cell at once.
    static morsel::Ingredient& PutOnBoard(glm::ivec2 cell, std::string_view id)
    {
        auto record = Ingredients().GetIngredientForId(id);
        if (!record)
            record = Ingredients().GetObstacleForId(id);
        EXPECT_NE(record, nullptr) << id;
        auto& ingredient = *static_cast<morsel::Ingredient*>(
            morsel::Pool::Instance()->GetObject(record->IsObstacle ? "obstacle" : "ingredient"));
        ingredient.Setup(record, false);
        Board().Cell(cell.x, cell.y)->SetIngredient(&ingredient, morsel::AnimationType::NONE, true, "");
        return ingredient;
    }

    // The id on a board cell, or "" when it is empty.
    static std::string IdAt(glm::ivec2 cell)
    {
        const morsel::Ingredient* ingredient = Board().Cell(cell.x, cell.y)->GetIngredient();
        return ingredient ? ingredient->Data()->Id : "";
    }

    static const morsel::ShapeCell* FirstCell(const morsel::Shape& piece)
    {
        for (const auto& column : piece.Cells())
            for (const morsel::ShapeCell* cell : column)
                if (cell)
                    return cell;
        return nullptr;
    }

    // The middle of an object's rectangle on screen.
    static glm::vec2 Centre(const engine::Object& object)
    {
        return glm::vec2(object.Rect().TransformPoint({object.Rect().LocalRect().Center(), 0}));
    }

    static morsel::Grid& Board() { return *morsel::Grid::Instance(); }
    static morsel::BottomContainer& Tray() { return *morsel::BottomContainer::Instance(); }
    static morsel::CrystalBall& Ball() { return *morsel::CrystalBall::Instance(); }
    static morsel::IngredientManager& Ingredients() { return *morsel::IngredientManager::Instance(); }

    GameScene game;
    ScriptedRandom* random = nullptr;

private:
    // The in-level screen, when it holds the board, is shown without being opened: the test
    // drives the level itself.
    static void ShowInLevelScreen()
    {
        morsel::UIView* view = morsel::UIManager::Instance()->GetView("game");
        if (!view || !morsel::Grid::Instance()->GetObject().IsChildOf(view->GetObject()))
            return;
        // Nothing the boot opened (the home screen) lies over it to take the touches.
        if (morsel::UIView* current = morsel::UIManager::Instance()->CurrentView())
            current->GetObject().SetActive(false);
        view->GetObject().SetActive(true);
        view->GetObject().Require<engine::CanvasGroup>().SetAlpha(1);
    }

    // Where the in-level screen puts them, on a screen of their own.
    void PlaceBoard()
    {
        engine::Object& root = game.scene.FindObjectOfType<engine::Canvas>()->GetObject().AddChild("Level");
        root.Rect().Fill();
        using morsel::kit::Anchor;
        morsel::kit::Build(root, morsel::BoardNode(morsel::kit::At(Anchor::Top, {0, -880}, {700, 720})));
        morsel::kit::Build(root, morsel::TrayNode(morsel::kit::At(Anchor::Bottom, {0, 24}, {1000, 280})));
        morsel::kit::Build(
            root, morsel::CrystalBallNode(morsel::kit::At(Anchor::BottomLeft, {18, 340}, {160, 176})));
    }
};

} // namespace testing_support
