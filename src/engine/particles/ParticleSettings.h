#pragma once

#include "engine/particles/ParticleCurves.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

enum class EmitterShape
{
    Point,
    Circle,        // outwards from the centre
    Cone,          // from a base line of width 2 x radius, spread by angle about the direction
    RectangleEdge, // from the outline, outwards
    RectangleArea, // from anywhere inside, along the direction
};

struct ShapeSettings
{
    EmitterShape kind = EmitterShape::Point;
    float radius = 0;      // circle, cone
    bool fromEdge = false; // circle: from its rim only
    float arc = 360;       // circle: degrees of the rim used, from +x
    float angle = 25;      // cone: half its spread, in degrees
    glm::vec2 size{0};     // rectangle
    float direction = 90;  // degrees from +x (90 is up): points, cones and rectangle areas
    bool randomDirection = false;
};

// count particles at a time, repeated cycles times interval apart.
struct Burst
{
    float time = 0;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

// Frames of a sprite laid out in a grid (left to right, top row first).
struct SheetAnimation
{
    int columns = 1;
    int rows = 1;
    float cycles = 1; // runs through the frames this many times in a particle's life
    bool randomStartFrame = false;
};

enum class SimulationSpace
{
    Local, // particles move with the object
    World, // particles stay where they were born on screen
};

enum class StopAction
{
    None,
    Disable, // deactivates the object
    Destroy, // destroys the object: a self-destroying effect
};

// What an effect looks like and how it moves. Lengths are in layout units of the
// system's object (screen pixels in world space), times in seconds, angles in degrees.
struct ParticleSettings
{
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    Range startDelay = 0;
    Range startLifetime = 1;
    Range startSpeed = 100;
    Range startSize = 20;
    Range startRotation = 0;
    Range angularVelocity = 0;
    ColorRange startColor;
    glm::vec2 gravity{0}; // units per second per second

    float rateOverTime = 10; // particles per second while emitting
    std::vector<Burst> bursts;
    ShapeSettings shape;
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 1000;
    StopAction stopAction = StopAction::None;
    bool unscaledTime = false;

    glm::vec3 velocityOverLifetime{0}; // added to every particle's own velocity
    Curve speedOverLifetime;           // multiplies its own velocity
    Curve sizeOverLifetime;            // multiplies its start size
    Gradient colorOverLifetime;        // multiplies its start colour

    std::shared_ptr<const Sprite> sprite; // none: plain squares
    SheetAnimation sheet;
};

} // namespace engine
