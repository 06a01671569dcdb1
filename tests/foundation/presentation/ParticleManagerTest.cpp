/*
 * Loads a scene with one inactive effect template and a particle manager, then asks the manager
 * for effects by id and checks where they appear, how long they live and what is logged. An id has
 * to pass two lookups: the packed id table and the list of templates set on the manager. Build()
 * must run first, since the manager and cell pointers are null until then.
 */
#include "foundation/presentation/ParticleManager.h"

#include "support/GameScene.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace morsel;

namespace {

// One burst of five particles at time 0 and no steady emission, so the count is exactly 5 after
// the first frame. The 0.2 s duration and 0.2 s lifetime end well inside the 0.6 s that the first
// test runs.
engine::ParticleSettings Puff()
{
    engine::ParticleSettings settings;
    settings.duration = 0.2f;
    settings.rateOverTime = 0;
    settings.bursts = {{.time = 0, .count = 5}};
    settings.startLifetime = 0.2f;
    return settings;
}

struct ParticleManagerTest : ::testing::Test
{
    testing_support::GameScene game;
    ParticleManager* particles = nullptr;
    engine::Object* cell = nullptr;

    void Build()
    {
        game.scene.Load([this](engine::Scene& scene) {
            engine::Object& templates = scene.CreateObject("Templates");
            templates.SetActive(false);
            auto& poof = templates.AddChild("Poof").AddComponent<engine::ParticleSystem>(Puff());
            // A scale other than 1, so the later check for a scale of 1 shows that a new effect
            // does not keep its template's scale.
            poof.Rect().SetLocalScale({3, 3, 3});
            auto& manager = scene.CreateObject("Particles").AddComponent<ParticleManager>();
            // Three cases in one list: an id with a template, an id whose template is null, and a
            // template under an id that the table lacks.
            manager.SetParticlesList({{"client_poof", poof}, {"whirlwind", nullptr}, {"unlisted", poof}});
            cell = &scene.CreateObject("Cell");
            cell->Rect().SetLocalPosition({200, 300, 0});
        });
        particles = ParticleManager::Instance();
    }
};

TEST_F(ParticleManagerTest, AnEffectPlaysUnderItsParentAndASelfDestroyingOneLeavesTheParentAlone)
{
    Build();
    engine::ParticleSystem* effect = particles->CreateParticle("client_poof", *cell, {10, 20, 0}, true);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetObject().Parent(), cell);
    EXPECT_EQ(effect->Rect().LocalPosition(), glm::vec3(10, 20, 0));
    EXPECT_EQ(effect->Rect().LocalScale(), glm::vec3(1));
    EXPECT_TRUE(effect->GetObject().ActiveInHierarchy());
    game.Frames(1);
    EXPECT_EQ(effect->ParticleCount(), 5u) << "it plays as its template says";

    // The weak handle turns false when the effect is destroyed; the raw pointer must not be used
    // after the run below.
    engine::Weak<engine::ParticleSystem> handle = effect;
    engine::ParticleSystem* kept = particles->CreateParticle("client_poof", *cell, {0, 0, 0}, false);
    game.Run(0.6f);
    EXPECT_FALSE(handle);
    EXPECT_NE(game.scene.Find("Cell"), nullptr);
    EXPECT_EQ(cell->ChildCount(), 1u) << "the one that does not destroy itself stays";
    EXPECT_EQ(&cell->Child(0), &kept->GetObject());
    EXPECT_NE(game.scene.Find("Templates/Poof"), nullptr);
}

TEST_F(ParticleManagerTest, AnEffectAtAPointOnScreenGoesUnderTheManager)
{
    Build();
    engine::ParticleSystem* effect = particles->CreateParticle("client_poof", glm::vec3(50, 60, 0), true);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetObject().Parent(), &particles->GetObject());
    EXPECT_EQ(effect->Rect().Position(), glm::vec3(50, 60, 0));
}

TEST_F(ParticleManagerTest, UnlistedIdsWarnAndListedIdsWithoutTemplateMakeNothingSilently)
{
    Build();
    testing_support::LogCapture log;
    EXPECT_EQ(particles->CreateParticle("unlisted", *cell, {0, 0, 0}, true), nullptr);
    EXPECT_TRUE(log.Contains("unlisted is not registered in ParticleIds file"));
    log.Clear();
    // One id has a null entry in the list and the other has no entry at all; both give null
    // without a log line.
    EXPECT_EQ(particles->CreateParticle("whirlwind", *cell, {0, 0, 0}, true), nullptr);
    EXPECT_EQ(particles->CreateParticle("shield", *cell, {0, 0, 0}, true), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(cell->ChildCount(), 0u);
}

TEST_F(ParticleManagerTest, WithoutItsIdTableNoEffectIsEverMade)
{
    // Must come before Build(), because the manager looks for its table while the scene loads.
    game.UsePackedFolder((std::filesystem::temp_directory_path() / "morsel-no-particles").string());
    testing_support::LogCapture log;
    Build();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "ParticleIds file not found in Resources");
    EXPECT_EQ(particles->CreateParticle("client_poof", *cell, {0, 0, 0}, true), nullptr);
}

} // namespace
