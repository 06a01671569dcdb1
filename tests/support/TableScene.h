#pragma once

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/LevelData.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/Client.h"
#include "play/ClientContainerCell.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "play/ShapeManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"
#include "scene/kit/Widgets.h"
#include "scene/templates/ClientTemplates.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace testing_support {

// The real game booted past its loading screen on the virtual host, for a player past the
// tutorials (or at a phase of the test's choice), with a table of its own: a row of client slots under
// the canvas, as the in-level screen holds it, over a plain sky. The game's random stream is
// scripted. Header-only: it calls into the game.
class TableScene
{
public:
    // The phase after the last: no tutorial overlay stops the time.
    static constexpr int kTutorialDone = 3;

    explicit TableScene(int tutorialPhase = kTutorialDone)
    {
        game.store.SetString("playerTutorial", fmt::format(R"({{"CurrentPhase":{}}})", tutorialPhase));
        EXPECT_TRUE(morsel::PrepareStage(game.scene, MORSEL_TEST_ASSETS));
        game.scene.Load(morsel::BuildGameScene);
        game.services.PublisherRecord().Start({});
        const LogCapture log;
        EXPECT_TRUE(game.RunUntilLoaded([&log] { return log.Contains("Loaded assets in"); }));
        EXPECT_TRUE(morsel::PlayerData::IsLoaded());
        game.Run(2); // the first screen opens, and settles
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        game.scene.SetGameRandom(std::move(scripted));

        engine::Object& canvas = *game.scene.Find("Canvas");
        table = &morsel::kit::Build(
            canvas,
            morsel::kit::Group(
                {.name = "Table",
                 .children = {morsel::kit::Picture({.name = "Sky", .color = {0.62f, 0.86f, 0.94f, 1}}),
                              morsel::ClientRow(morsel::kit::Band(morsel::kit::Anchor::Top, 700, -170))}}));
        row = &table->Get("ClientContainer");
    }
    TableScene(const TableScene&) = delete;
    TableScene& operator=(const TableScene&) = delete;

    // The level's counters and ingredients, as the in-level screen sets them up.
    void StartLevel(std::shared_ptr<const morsel::LevelData> level, bool hard = false)
    {
        morsel::LevelManager::Instance()->SetIsHardMode(hard);
        morsel::LevelManager::Instance()->Setup(std::move(level));
        morsel::IngredientManager::Instance()->Setup();
    }

    // A level made in code over catalog clients: its first ingredient type is the cereal.
    static std::shared_ptr<morsel::LevelData> Level(const std::vector<std::string>& clients, int toFeed,
                                                    int slots, bool forced = false,
                                                    const std::vector<std::string>& bosses = {})
    {
        return std::make_shared<morsel::LevelData>("test", "Test",
                                                   std::vector{morsel::IngredientType::CEREAL}, toFeed, 20,
                                                   clients, bosses, 0, forced, slots);
    }

    // A slot of the row holding a client of that record, set up and given its request.
    morsel::Client& Seat(std::shared_ptr<const morsel::ClientData> data, bool waitOnFirstTurn = false,
                         bool boss = false)
    {
        morsel::Pool& pool = *morsel::Pool::Instance();
        auto& slot = dynamic_cast<morsel::ClientContainerCell&>(*pool.GetObject("client_container_cell"));
        morsel::TransformUtils::Reset(slot.GetObject().Rect());
        slot.GetObject().SetParent(row, false);
        auto& client = dynamic_cast<morsel::Client&>(*pool.GetObject(boss ? "boss" : "client"));
        slot.SetClient(client, false);
        client.Setup(std::move(data), waitOnFirstTurn, boss);
        client.CreateShape(boss);
        return client;
    }

    // The fields of a client record that tests set; the others are left at nothing.
    struct ClientSketch
    {
        std::string id = "02_01_mouse";
        float hunger = 4;
        int attackCountdown = 0;
        int ingredientsPerRequest = 1;
        float appearanceRate = 0;
        std::string effects{};
        float cardDropRate = 0;
        float diamondDropRate = 0;
        int diamondDropValueMin = 0;
        int diamondDropValueMax = 0;
        int coinDropValueMin = 0;
        int coinDropValueMax = 0;
    };
    static std::shared_ptr<morsel::ClientData> Record(const ClientSketch& sketch)
    {
        morsel::ClientJSON json;
        json.id = sketch.id;
        json.hunger = sketch.hunger;
        json.attackCountdown = sketch.attackCountdown;
        json.ingredientsPerRequest = sketch.ingredientsPerRequest;
        json.appearanceRate = sketch.appearanceRate;
        json.effects = sketch.effects;
        json.cardDropRate = sketch.cardDropRate;
        json.diamondDropRate = sketch.diamondDropRate;
        json.diamondDropValueMin = sketch.diamondDropValueMin;
        json.diamondDropValueMax = sketch.diamondDropValueMax;
        json.coinDropValueMin = sketch.coinDropValueMin;
        json.coinDropValueMax = sketch.coinDropValueMax;
        return std::make_shared<morsel::ClientData>(json);
    }

    // Owns the cards of these catalog clients.
    static void OwnCards(const std::vector<std::string>& ids)
    {
        for (const std::string& id : ids)
            morsel::PlayerData::Part<morsel::PlayerCollection>()->AddClientCard(id);
    }

    GameScene game{{.width = 540, .height = 960, .dpiScale = 1, .safeArea = {0, 0, 540, 960}}};
    ScriptedRandom* random = nullptr;
    engine::Object* table = nullptr;
    engine::Object* row = nullptr;
};

} // namespace testing_support
