/*
 * Builds nine particle effects, each as a root system with one or two child systems beneath it. A
 * builder takes the common burst from Pop, overrides what differs, may choose an emitter shape
 * with Around or Thrown, and hangs the main part on the holder through Root and the others on that
 * root through Add. BuildLevelParticles switches the holder off first, then runs the builders and
 * pairs each root with its id.
 */
#include "scene/particles/LevelParticles.h"

#include "engine/core/Object.h"
#include "scene/kit/InterfaceSprites.h"
#include "scene/kit/Theme.h"

namespace morsel {
namespace {

using engine::Burst;
using engine::EmitterShape;
using engine::ParticleSettings;
using engine::ParticleSystem;
using theme::Hex;

// The stone shades are shared by the landing and the breaking of obstacles, so both seem to be of
// one material.
constexpr glm::vec4 kStone = Hex(0x9a94a0);
constexpr glm::vec4 kStoneLight = Hex(0xc9c3cc);
constexpr glm::vec4 kDust = Hex(0xd9cfc6);
constexpr glm::vec4 kShieldBlue = Hex(0x8fd3f4);
constexpr glm::vec4 kLeafGreen = Hex(0x8fd46a);

// A burst of count particles at once that fades out and shrinks away at the end of its life.
ParticleSettings Pop(const char* sprite, int count, glm::vec4 color)
{
    ParticleSettings settings;
    settings.duration = 0.1f;
    // There is no steady stream, only bursts. A builder that wants several waves replaces the
    // whole burst list, and the count passed in then no longer matters.
    settings.rateOverTime = 0;
    settings.bursts = {Burst{.time = 0, .count = count}};
    settings.startColor = color;
    settings.startRotation = {0, 360};
    // The keys pair a share of the lifetime with a size factor. A particle that lives 0.6 seconds
    // swells to 1.1 at 0.12 seconds, is back to 1 at 0.42 and then shrinks to nothing.
    settings.sizeOverLifetime = {{0, 0.6f}, {0.2f, 1.1f}, {0.7f, 1}, {1, 0}};
    // The keys stay white and only their alpha falls, so the start colour keeps its hue while it
    // fades.
    settings.colorOverLifetime = {{0, glm::vec4(1)}, {0.7f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    // The sprite is looked up while the template is being built, so the interface sprites must be
    // in place before BuildLevelParticles runs.
    settings.sprite = kit::InterfaceSprites::Current().Get(std::string("Particles/") + sprite);
    return settings;
}

// Outwards from a ring around the centre.
ParticleSettings& Around(ParticleSettings& settings, float radius)
{
    // This changes the caller's settings and returns them, so the call can stand inside Root or
    // Add, which take a copy. The whole shape is replaced, so any further shape field has to be
    // set afterwards.
    settings.shape = {.kind = EmitterShape::Circle, .radius = radius};
    return settings;
}

// Thrown up and falling back under weight.
ParticleSettings& Thrown(ParticleSettings& settings, float spread, float weight)
{
    // Direction 90 is straight up. The weight is passed as a positive number and negated for
    // gravity, and it must outdo the start speed within the lifetime for a particle to come down
    // again.
    settings.shape = {.kind = EmitterShape::Cone, .radius = 20, .angle = spread, .direction = 90};
    settings.gravity = {0, -weight};
    return settings;
}

// Parts added to the root's object become its children, so a copy of the root brings them along.
ParticleSystem& Add(engine::Object& parent, const char* name, ParticleSettings settings)
{
    return parent.AddChild(name).AddComponent<ParticleSystem>(std::move(settings));
}

// The effect's own system lasts as long as its longest part, so that destroying itself
// when it stops never cuts a child short.
ParticleSystem& Root(engine::Object& holder, const char* id, ParticleSettings settings, float length)
{
    // Replaces the 0.1 seconds from Pop. The length must cover the last burst plus the longest
    // lifetime of any part: for the hearts 0.15 + 1.1 = 1.25, under their 1.3.
    settings.duration = length;
    return Add(holder, id, std::move(settings));
}

// A soft light over a cell with a few twinkles; white, so that a cell can tint it with
// its ingredient's colour.
ParticleSystem& IngredientGlow(engine::Object& holder)
{
    auto glow = Pop("glow", 1, glm::vec4(1, 1, 1, 0.9f));
    glow.startSize = 230;
    glow.startSpeed = 0;
    glow.startLifetime = 0.5f;
    // Unlike the common curve this one grows to the end, so the light goes out by fading alone.
    glow.sizeOverLifetime = {{0, 0.6f}, {0.3f, 1.1f}, {1, 1.3f}};
    glow.colorOverLifetime = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    auto& root = Root(holder, "ingredient_glow", glow, 0.6f);
    auto twinkles = Pop("sparkle", 6, glm::vec4(1));
    twinkles.startSize = {26, 44};
    twinkles.startSpeed = {90, 180};
    twinkles.startLifetime = {0.35f, 0.55f};
    twinkles.angularVelocity = {-180, 180};
    Add(root.GetObject(), "Twinkles", Around(twinkles, 50));
    return root;
}

// A shot ingredient bursting into a cloud and crumbs.
ParticleSystem& IngredientPoof(engine::Object& holder)
{
    auto cloud = Pop("puff", 7, theme::kWhite);
    cloud.startSize = {60, 100};
    cloud.startSpeed = {140, 260};
    cloud.startLifetime = {0.4f, 0.6f};
    cloud.angularVelocity = {-90, 90};
    // The puffs slow to a fifth of their speed, so the cloud bursts open and then hangs.
    cloud.speedOverLifetime = {{0, 1}, {1, 0.2f}};
    auto& root = Root(holder, "ingredient_poof", Around(cloud, 30), 0.7f);
    auto crumbs = Pop("shard", 6, theme::kWood);
    crumbs.startSize = {18, 30};
    crumbs.startSpeed = {250, 400};
    crumbs.startLifetime = {0.5f, 0.7f};
    crumbs.angularVelocity = {-360, 360};
    // A crumb thrown straight up at 400 under this weight peaks after about 0.33 seconds, some 67
    // units up, and falls for the rest of its life.
    Add(root.GetObject(), "Crumbs", Thrown(crumbs, 70, 1200));
    return root;
}

// A bubble that swells over the cell it protects and pops, with golden twinkles.
ParticleSystem& Shield(engine::Object& holder)
{
    auto bubble = Pop("shield", 1, kShieldBlue);
    bubble.startSize = 190;
    bubble.startSpeed = 0;
    // Pop gives a random turn, which would tilt the bubble.
    bubble.startRotation = 0;
    bubble.startLifetime = 0.6f;
    bubble.sizeOverLifetime = {{0, 0.5f}, {0.25f, 1.1f}, {0.6f, 1}, {1, 1.05f}};
    bubble.colorOverLifetime = {{0, glm::vec4(1)}, {0.6f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
    auto& root = Root(holder, "shield", bubble, 0.7f);
    auto twinkles = Pop("sparkle", 8, theme::kGold);
    twinkles.startSize = {24, 40};
    twinkles.startSpeed = {120, 200};
    twinkles.startLifetime = {0.4f, 0.6f};
    auto& ring = Around(twinkles, 70);
    // Set after Around, which would overwrite it. The twinkles start on the circle of radius 70
    // itself, not from points inside it.
    ring.shape.fromEdge = true;
    Add(root.GetObject(), "Twinkles", ring);
    return root;
}

// Dust and chips where a thrown obstacle lands.
ParticleSystem& ObstacleAppear(engine::Object& holder)
{
    auto dust = Pop("puff", 6, kDust);
    dust.startSize = {50, 80};
    dust.startSpeed = {120, 200};
    dust.startLifetime = {0.35f, 0.5f};
    dust.speedOverLifetime = {{0, 1}, {1, 0.1f}};
    auto& root = Root(holder, "obstacle_appear", Around(dust, 50), 0.6f);
    auto chips = Pop("shard", 5, kStone);
    chips.startSize = {16, 28};
    chips.startSpeed = {250, 380};
    chips.startLifetime = 0.5f;
    chips.angularVelocity = {-360, 360};
    // A chip thrown straight up at 380 is only 15 units above its start when its 0.5 seconds end.
    Add(root.GetObject(), "Chips", Thrown(chips, 50, 1400));
    return root;
}

// An obstacle breaking into falling pieces.
ParticleSystem& ObstacleClear(engine::Object& holder)
{
    auto pieces = Pop("shard", 10, kStone);
    // Two colours in place of the single one given to Pop, so the pieces vary between the darker
    // and the lighter stone.
    pieces.startColor = {kStone, kStoneLight};
    pieces.startSize = {22, 40};
    pieces.startSpeed = {250, 450};
    pieces.startLifetime = {0.5f, 0.75f};
    pieces.angularVelocity = {-420, 420};
    // Gravity is set directly because the pieces fly out in all directions from a ring; Thrown
    // would replace that ring with an upward cone.
    pieces.gravity = {0, -1500};
    auto& root = Root(holder, "obstacle_clear", Around(pieces, 30), 0.8f);
    auto dust = Pop("puff", 4, kStoneLight);
    dust.startSize = {70, 110};
    dust.startSpeed = {40, 90};
    dust.startLifetime = 0.4f;
    Add(root.GetObject(), "Dust", Around(dust, 20));
    return root;
}

// A client vanishing in a big cloud with a few stars.
ParticleSystem& ClientPoof(engine::Object& holder)
{
    auto cloud = Pop("puff", 12, theme::kWhite);
    cloud.startColor = {theme::kWhite, theme::kCream};
    cloud.startSize = {90, 150};
    cloud.startSpeed = {160, 320};
    cloud.startLifetime = {0.5f, 0.8f};
    cloud.angularVelocity = {-90, 90};
    cloud.speedOverLifetime = {{0, 1}, {1, 0.1f}};
    auto& root = Root(holder, "client_poof", Around(cloud, 70), 0.9f);
    auto stars = Pop("star", 6, theme::kGold);
    stars.startSize = {30, 50};
    stars.startSpeed = {300, 450};
    stars.startLifetime = 0.6f;
    stars.angularVelocity = {-240, 240};
    Add(root.GetObject(), "Stars", Thrown(stars, 60, 600));
    return root;
}

// Hearts rising from a happy client, with confetti and twinkles.
ParticleSystem& ClientSatisfaction(engine::Object& holder)
{
    auto hearts = Pop("heart", 5, theme::kPink);
    hearts.bursts = {Burst{.time = 0, .count = 5}, Burst{.time = 0.15f, .count = 4}};
    hearts.startColor = {theme::kPink, theme::kRed};
    // A slight tilt only, so that the hearts stay upright.
    hearts.startRotation = {-20, 20};
    hearts.startSize = {40, 70};
    hearts.startSpeed = {380, 560};
    hearts.startLifetime = {0.8f, 1.1f};
    hearts.sizeOverLifetime = {{0, 0.4f}, {0.15f, 1.1f}, {0.8f, 1}, {1, 0}};
    // The weight is low for these speeds: a heart thrown straight up at 560 would peak after 1.12
    // seconds, longer than it lives, so the hearts float up and hardly fall.
    auto& root = Root(holder, "client_satisfaction", Thrown(hearts, 35, 500), 1.3f);
    auto confetti = Pop("confetti", 10, theme::kGold);
    confetti.startColor = {theme::kGold, Hex(0xffe08a)};
    confetti.startSize = {24, 36};
    confetti.startSpeed = {400, 650};
    confetti.startLifetime = {0.8f, 1.1f};
    confetti.angularVelocity = {-540, 540};
    Add(root.GetObject(), "Confetti", Thrown(confetti, 55, 1100));
    auto twinkles = Pop("sparkle", 6, theme::kWhite);
    twinkles.startSize = {30, 48};
    twinkles.startSpeed = {150, 260};
    twinkles.startLifetime = {0.4f, 0.6f};
    Add(root.GetObject(), "Twinkles", Around(twinkles, 60));
    return root;
}

// Curls of wind spinning over the whole grid, with leaves blown about.
ParticleSystem& Whirlwind(engine::Object& holder)
{
    auto curls = Pop("swirl", 4, glm::vec4(1, 1, 1, 0.85f));
    // Three waves, ten curls in all. The last starts at 0.3 and lives up to 0.8 seconds, so it
    // ends at 1.1, within the root's 1.2.
    curls.bursts = {Burst{.time = 0, .count = 4}, Burst{.time = 0.15f, .count = 3},
                    Burst{.time = 0.3f, .count = 3}};
    // The square spans about four board cells each way. With a speed of at most 40 the curls turn
    // nearly on the spot.
    curls.shape = {.kind = EmitterShape::RectangleArea, .size = {640, 640}, .randomDirection = true};
    curls.startSize = {140, 260};
    curls.startSpeed = {0, 40};
    curls.startLifetime = {0.6f, 0.8f};
    // Both ends are positive, as for the leaves, so everything spins the same way. A curl makes
    // from 0.9 turns (540 for 0.6 seconds) to 2 turns (900 for 0.8).
    curls.angularVelocity = {540, 900};
    curls.sizeOverLifetime = {{0, 0.3f}, {0.5f, 1.1f}, {1, 1.2f}};
    auto& root = Root(holder, "whirlwind", curls, 1.2f);
    auto leaves = Pop("leaf", 8, kLeafGreen);
    leaves.bursts = {Burst{.time = 0, .count = 4}, Burst{.time = 0.2f, .count = 4}};
    // Random directions let leaves blow across the grid instead of all flying outwards.
    leaves.shape = {.kind = EmitterShape::Circle, .radius = 300, .randomDirection = true};
    leaves.startSize = {30, 50};
    leaves.startSpeed = {200, 350};
    leaves.startLifetime = 0.7f;
    leaves.angularVelocity = {400, 700};
    Add(root.GetObject(), "Leaves", leaves);
    return root;
}

// A tray piece shot to pieces: a cloud and golden twinkles.
ParticleSystem& ShapePoof(engine::Object& holder)
{
    auto cloud = Pop("puff", 8, theme::kCream);
    cloud.startSize = {60, 95};
    cloud.startSpeed = {140, 240};
    cloud.startLifetime = {0.4f, 0.55f};
    cloud.speedOverLifetime = {{0, 1}, {1, 0.2f}};
    auto& root = Root(holder, "shape_poof", Around(cloud, 50), 0.7f);
    auto twinkles = Pop("sparkle", 5, theme::kGold);
    twinkles.startSize = {24, 40};
    twinkles.startSpeed = {160, 260};
    twinkles.startLifetime = {0.4f, 0.6f};
    Add(root.GetObject(), "Twinkles", Around(twinkles, 40));
    return root;
}

} // namespace

std::vector<ParticleData> BuildLevelParticles(engine::Object& holder)
{
    // This comes before the builders, so that no system is ever added under an active holder.
    holder.SetActive(false); // templates wait; their copies play
    // Each id is written here and again as the root object's name in its builder; change both
    // together.
    return {
        {"ingredient_glow", IngredientGlow(holder)},
        {"ingredient_poof", IngredientPoof(holder)},
        {"shield", Shield(holder)},
        {"obstacle_appear", ObstacleAppear(holder)},
        {"obstacle_clear", ObstacleClear(holder)},
        {"client_poof", ClientPoof(holder)},
        {"client_satisfaction", ClientSatisfaction(holder)},
        {"whirlwind", Whirlwind(holder)},
        {"shape_poof", ShapePoof(holder)},
    };
}

} // namespace morsel
