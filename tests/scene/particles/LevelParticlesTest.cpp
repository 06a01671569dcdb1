/*
 * Plays the level's particle effects and checks that they show something and then clean up after
 * themselves. The fixture boots the full game scene and follows an effect's life through a weak
 * handle, since the effect destroys itself. The picture test instead sets up a small board with
 * its own particle manager and gives each effect a cell to itself. Both take the ids from the same
 * list, so a newly listed effect is covered by the first test at once, while the second also needs
 * a cell for it.
 */
#include "scene/particles/LevelParticles.h"

#include "engine/core/Scene.h"
#include "foundation/content/IdList.h"
#include "foundation/presentation/ParticleManager.h"
#include "scene/GameScene.h"
#include "scene/Stage.h"
#include "scene/kit/Theme.h"
#include "scene/kit/Widgets.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace morsel;

namespace {

// Collects the particle systems found from the effect's object downwards. The pointers are good
// only while the effect lives, so the list is gathered anew after time has passed.
std::vector<engine::ParticleSystem*> Systems(engine::ParticleSystem& effect)
{
    std::vector<engine::ParticleSystem*> systems;
    effect.GetObject().GetComponentsInChildren(systems, true);
    return systems;
}

struct LevelParticlesTest : ::testing::Test
{
    testing_support::GameScene game{
        {.width = 540, .height = 960, .dpiScale = 1, .safeArea = {0, 0, 540, 960}}};

    void SetUp() override
    {
        ASSERT_TRUE(PrepareStage(game.scene, MORSEL_TEST_ASSETS));
        game.scene.Load(BuildGameScene);
        game.host.Frame();
    }
};

TEST_F(LevelParticlesTest, EveryListedIdPlaysWithPicturesAndRemovesItselfWhenDone)
{
    testing_support::LogCapture log;
    const auto ids = IdList::Load<ParticleIds>().value_or(ParticleIds{});
    ASSERT_FALSE(ids.Ids().empty());
    engine::Object& cell = game.scene.Find("Canvas")->AddChild("Cell");
    for (const std::string& id : ids.Ids()) {
        engine::ParticleSystem* effect =
            ParticleManager::Instance()->CreateParticle(id, cell, {0, 0, 0}, true);
        ASSERT_NE(effect, nullptr) << id;
        for (engine::ParticleSystem* system : Systems(*effect)) {
            EXPECT_NE(system->Settings().sprite, nullptr) << id << "/" << system->GetObject().Name();
            // Duration plus the longest lifetime is the latest moment at which a particle can
            // still be visible. An effect of 0.5 + 0.6 seconds leaves room for a part of 0.3 +
            // 0.8, but a longer part would be cut off when the effect goes.
            EXPECT_LE(system->Settings().duration + system->Settings().startLifetime.max,
                      effect->Settings().duration + effect->Settings().startLifetime.max)
                << id << ": a part outlives the effect that destroys itself";
        }
        // Taken before time runs, because a plain pointer would dangle once the effect has removed
        // itself; the weak handle turns false instead.
        engine::Weak<engine::ParticleSystem> handle = effect;
        game.Run(0.2f);
        ASSERT_TRUE(handle) << id;
        // Counted over the parts together, so a part that has nothing to show at 0.2 seconds is no
        // failure.
        std::size_t shown = 0;
        for (engine::ParticleSystem* system : Systems(*handle))
            shown += system->ParticleCount();
        EXPECT_GT(shown, 0u) << id;
        // Sets the limit for an effect's life: it must be gone 2.2 seconds after it was created.
        game.Run(2);
        EXPECT_FALSE(handle) << id << " stays after it has played";
    }
    EXPECT_EQ(cell.ChildCount(), 0u);
    // The log has been captured since before the loop, so these two checks cover every id played.
    EXPECT_FALSE(log.Contains("is not registered"));
    EXPECT_FALSE(log.Contains("Particles/")) << "a picture is missing";
}

// Plays every effect over a cell of a board, as level play shows them, and keeps a picture of
// the moment a little after they started, to look at beside the in-level look.
TEST(LevelParticlesPicture, TheEffectsPlayOverBoardCells)
{
    testing_support::GameScene game{
        {.width = 540, .height = 960, .dpiScale = 1, .safeArea = {0, 0, 540, 960}}};
    ASSERT_TRUE(PrepareStage(game.scene, MORSEL_TEST_ASSETS));
    // Filled in by the load callback below and used after it, once the scene has built the board.
    engine::Object* board = nullptr;
    game.scene.Load([&](engine::Scene& scene) {
        engine::Object& canvas = BuildCanvas(scene);
        std::vector<kit::Node> cells;
        cells.reserve(9);
        for (int i = 0; i < 9; ++i) {
            // Cells run left to right and then down. Number 5 is in row 1, column 2, at (300, 0);
            // number 7 is in row 2, column 1, at (0, -500).
            const int row = i / 3;
            cells.push_back(kit::Picture({.name = "Cell" + std::to_string(i),
                                          .place = kit::At(kit::Anchor::Center,
                                                           {-300.0f + 300.0f * static_cast<float>(i % 3),
                                                            500.0f - 500.0f * static_cast<float>(row)},
                                                           {160, 160}),
                                          .sprite = "UI/cell"}));
        }
        board = &kit::Build(
            canvas,
            kit::Group(
                {.name = "Board",
                 .children = {kit::Picture({.name = "Wood", .sprite = "UI/wood", .fit = kit::Fit::Tiled}),
                              kit::Group({.name = "Cells", .children = cells})}}));
        // This scene is not the game's, so it needs a manager of its own, with the templates built
        // beneath it, before an effect can be created.
        engine::Object& manager = scene.CreateObject("ParticleManager");
        manager.AddComponent<ParticleManager>().SetParticlesList(
            BuildLevelParticles(manager.AddChild("Templates")));
    });
    game.host.Frame();
    const auto ids = IdList::Load<ParticleIds>().value_or(ParticleIds{});
    // The ids are paired with the cells by index, so their number has to match the nine cells
    // above. A tenth effect needs a larger board as well as a new number here.
    ASSERT_EQ(ids.Ids().size(), 9u);
    for (std::size_t i = 0; i < ids.Ids().size(); ++i) {
        engine::ParticleSystem* effect = ParticleManager::Instance()->CreateParticle(
            ids.Ids()[i], board->Get("Cells/Cell" + std::to_string(i)), {0, 0, 0}, true);
        ASSERT_NE(effect, nullptr);
        if (ids.Ids()[i] == "ingredient_glow") // as a cell tints it with its ingredient's colour
            for (engine::ParticleSystem* system : Systems(*effect))
                system->Settings().startColor = theme::kRed;
    }
    game.Run(0.15f);
    const auto path = std::filesystem::temp_directory_path() / "morsel-level-particles.png";
    EXPECT_TRUE(game.host.Picture(path.string()));
}

} // namespace
