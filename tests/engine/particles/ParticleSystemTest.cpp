/*
 * Steps particle systems and trails through fixed frames and checks how many particles live, where
 * they are and what they draw. Expected counts come from adding up frame times against burst times
 * and lifetimes, so a changed frame length changes the numbers. Emission and ageing happen while
 * the scene advances; drawing is called directly on a component with a context that keeps the
 * vertices.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Scene.h"
#include "engine/particles/Trail.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// Keeps what a graphic draws, for the tests that look at it.
class RecordingContext : public DrawContext
{
public:
    std::vector<DrawVertex> vertices;
    std::size_t indices = 0;

    void Triangles(const Texture* /*texture*/, Shading /*shading*/, std::span<const DrawVertex> drawn,
                   std::span<const std::uint16_t> index) override
    {
        // Drawn vertices are added to the earlier ones, so a test that draws twice clears them in
        // between.
        vertices.insert(vertices.end(), drawn.begin(), drawn.end());
        indices += index.size();
    }
    void BeginMask(const Texture*, std::span<const DrawVertex>, std::span<const std::uint16_t>, bool) override
    {
    }
    void EndMask() override {}
};

// Emits 12 particles at 0 and 3 each at 0.2 and 0.3, all living 0.3 seconds. The last ones
// therefore die at 0.6, after the duration of 0.5 has run out.
ParticleSettings Puff()
{
    ParticleSettings settings;
    settings.duration = 0.5f;
    settings.rateOverTime = 0;
    settings.bursts = {{.time = 0, .count = 12}, {.time = 0.2f, .count = 3, .cycles = 2, .interval = 0.1f}};
    settings.startLifetime = 0.3f;
    settings.startSpeed = {50, 100};
    settings.shape = {.kind = EmitterShape::Circle, .radius = 10};
    return settings;
}

struct ParticleSystemTest : ::testing::Test
{
    Scene scene;
    Object& cell = scene.CreateObject("cell");

    // The default of 0.05 seconds makes twenty frames a second, and the times noted in the tests
    // are frame counts times this.
    void Frames(int count, float seconds = 0.05f)
    {
        for (int i = 0; i < count; ++i) {
            scene.Advance(seconds);
            scene.FinishFrame();
        }
    }
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountsAtTheirTimesAndTheCapHolds)
{
    ParticleSystem& system = cell.AddChild("puff").AddComponent<ParticleSystem>(Puff());
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.ParticleCount(), 0u) << "emission waits for the first step";
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 12u);
    Frames(4); // 0.25: the first of the repeated burst; the first twelve still live
    EXPECT_EQ(system.ParticleCount(), 15u);
    Frames(3); // 0.4: the first twelve are gone, the second cycle came
    // What lives now is the 3 born at 0.2 and the 3 born at 0.3.
    EXPECT_EQ(system.ParticleCount(), 6u);

    system.Stop(true);
    system.Settings().maxParticles = 5;
    system.Play();
    // The burst of 12 is cut to the 5 that are allowed.
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, ASelfDestroyingEffectRemovesItsObjectWhenItStopsAndLeavesItsParent)
{
    // Made as effects are: a copy of an inactive template, put under the cell.
    Object& prefab = scene.CreateObject("puff");
    prefab.SetActive(false);
    prefab.AddComponent<ParticleSystem>(Puff()).Settings().stopAction = StopAction::Destroy;
    Object& effect = scene.Instantiate(prefab, &cell);
    effect.SetActive(true);
    // Weak, because the component is destroyed along with its object during the frames below.
    Weak<ParticleSystem> handle = effect.GetComponent<ParticleSystem>();
    ASSERT_TRUE(handle);
    Frames(10); // 0.5: emission is over, the last burst's particles still live
    EXPECT_TRUE(handle);
    // Playing ends with emission, while being alive lasts until the last particle is gone; the
    // stop action waits for the latter.
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_TRUE(handle->IsAlive());
    // Six more frames reach 0.8, past the last death at 0.6.
    Frames(6);
    EXPECT_FALSE(handle);
    EXPECT_EQ(cell.ChildCount(), 0u);
    EXPECT_NE(scene.Find("puff"), nullptr) << "the template stays";
    EXPECT_NE(scene.Find("cell"), nullptr);
    EXPECT_EQ(scene.System<ParticleSimulation>().Count(), 0u);
}

TEST_F(ParticleSystemTest, ALoopingEffectEmitsByRateUntilStoppedAndThenDisablesItself)
{
    ParticleSettings settings;
    settings.looping = true;
    settings.rateOverTime = 20;
    settings.startLifetime = 0.2f;
    settings.startDelay = 0.1f;
    settings.stopAction = StopAction::Disable;
    Object& glow = cell.AddChild("glow");
    ParticleSystem& system = glow.AddComponent<ParticleSystem>(settings);
    Frames(2);
    EXPECT_EQ(system.ParticleCount(), 0u) << "still in its start delay";
    Frames(20);
    // At 20 a second, each living 0.2 seconds, about 20 * 0.2 = 4 live at once; one either way
    // allows for where the frames fall.
    EXPECT_NEAR(static_cast<int>(system.ParticleCount()), 4, 1);
    system.Stop();
    // Stopping lets living particles finish, and 0.25 seconds outlasts their 0.2.
    Frames(5);
    EXPECT_FALSE(glow.ActiveSelf());
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadAndSteered)
{
    ParticleSettings settings;
    settings.rateOverTime = 0;
    settings.startSpeed = 0;
    settings.startLifetime = 2;
    settings.gravity = {0, -10};
    ParticleSystem& system = cell.AddComponent<ParticleSystem>(settings);
    system.Emit(3);
    std::vector<Particle> buffer(10);
    ASSERT_EQ(system.GetParticles(buffer), 3u);
    buffer[0].velocity = {100, 0, 0};
    buffer[1].remainingLifetime = 0;
    // GetParticles filled three places of the ten, so just those are handed back.
    system.SetParticles(std::span(buffer).first(3));
    Frames(1, 0.1f);
    // The particle given no remaining lifetime is gone. The first one moved 100 * 0.1 = 10 to the
    // side and gained -10 * 0.1 = -1 of downward speed.
    ASSERT_EQ(system.GetParticles(buffer), 2u);
    EXPECT_NEAR(buffer[0].position.x, 10, 1e-3f);
    EXPECT_NEAR(buffer[0].velocity.y, -1, 1e-3f);
    EXPECT_NEAR(buffer[0].remainingLifetime, 1.9f, 1e-4f);
    EXPECT_FLOAT_EQ(buffer[0].startLifetime, 2);
}

TEST_F(ParticleSystemTest, DrawsAQuadPerParticleWhereItsObjectIsOrWhereItWasBorn)
{
    ParticleSettings settings;
    settings.rateOverTime = 0;
    settings.startSpeed = 0;
    settings.startSize = 10;
    settings.startColor = glm::vec4(1, 0, 0, 1);
    settings.colorOverLifetime = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    cell.Rect().SetAnchoredPosition({100, 50});
    ParticleSystem& local = cell.AddComponent<ParticleSystem>(settings);
    // The first system was added before this change and stays in its object's space, so one
    // settings value serves both.
    settings.space = SimulationSpace::World;
    ParticleSystem& world = cell.AddChild("world").AddComponent<ParticleSystem>(settings);
    local.Emit(2);
    world.Emit(1);
    Frames(5, 0.1f); // halfway through their lives
    cell.Rect().SetAnchoredPosition({200, 50});

    RecordingContext context;
    local.Draw(context, 0.5f);
    // Each quad has 4 vertices and 6 indices, which makes 8 and 12 for two particles.
    ASSERT_EQ(context.vertices.size(), 8u);
    EXPECT_EQ(context.indices, 12u);
    // Vertices 0 and 2 are opposite corners, so their midpoint is the particle's centre and their
    // distance is the diagonal of a square of side 10.
    const glm::vec2 centre = (context.vertices[0].position + context.vertices[2].position) / 2.0f;
    EXPECT_NEAR(glm::distance(context.vertices[0].position, context.vertices[2].position),
                10 * std::sqrt(2.0f), 1e-3f);
    // Halfway through life the colour's alpha is 0.5, times the 0.5 passed to Draw.
    EXPECT_NEAR(context.vertices[0].color.a, 0.25f, 1e-3f) << "half faded, at half alpha";
    EXPECT_FLOAT_EQ(context.vertices[0].color.g, 0);

    context.vertices.clear();
    world.Draw(context, 1);
    ASSERT_EQ(context.vertices.size(), 4u);
    const glm::vec2 bornAt = (context.vertices[0].position + context.vertices[2].position) / 2.0f;
    EXPECT_NEAR(bornAt.x - centre.x, -100, 1e-3f) << "it stayed where the object was";
}

TEST_F(ParticleSystemTest, ATrailFollowsItsObjectFadesAndStartsAfreshWhenEnabled)
{
    Object& bullet = cell.AddChild("bullet");
    Trail& trail = bullet.AddComponent<Trail>();
    trail.SetLifetime(0.2f);
    for (int i = 0; i < 3; ++i) {
        bullet.Rect().SetAnchoredPosition({i * 20.0f, 0});
        Frames(1);
    }
    EXPECT_EQ(trail.PointCount(), 3u);
    RecordingContext context;
    trail.Draw(context, 1);
    // Three points give two vertices each, and the two stretches between them take two triangles
    // each, so 12 indices. The newest point comes first.
    EXPECT_EQ(context.vertices.size(), 6u);
    EXPECT_EQ(context.indices, 12u);
    EXPECT_GT(context.vertices[0].color.a, context.vertices[4].color.a) << "the tail fades";

    Frames(5);
    EXPECT_EQ(trail.PointCount(), 1u) << "only where it rests";
    bullet.SetActive(false);
    bullet.Rect().SetAnchoredPosition({500, 0});
    bullet.SetActive(true);
    Frames(1);
    // Points from before the pause would have drawn a streak from 40 to 500; a single point shows
    // they were dropped.
    EXPECT_EQ(trail.PointCount(), 1u);
}

} // namespace
