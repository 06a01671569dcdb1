#pragma once

#include "driver/Sight.h"

#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Object;
class Scene;
class VirtualHost;
} // namespace engine

namespace playtest {

// A finger on the screen: taps and drags made of pointer events, one frame at a time, the
// finger moving in steps no longer than a hand moves in a frame.
class Finger
{
public:
    explicit Finger(engine::VirtualHost& host) : m_host(host) {}

    void Tap(glm::vec2 point);
    void TapOn(const engine::Object& object);
    // Drags from one point to another and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to);
    // Lifts a tray piece and carries it, watching where it goes, until its first cell rides
    // over the board cell `target`; lets go there when every cell lights up as fitting, else
    // (or with `anyway`) where it is. True when the piece left the tray for the board.
    bool PlacePiece(const SeenPiece& piece, glm::ivec2 target, bool anyway = false);

    // Pixels a finger travels in one frame at most.
    static constexpr float kStep = 48;

private:
    // Moves the held finger to a point over several frames.
    void Travel(glm::vec2 to);

    engine::VirtualHost& m_host;
    glm::vec2 m_at{0};
};

// Taps the background of a shown popup beside it, down the screen's left edge as a thumb taps,
// which closes it; false when no point of the background is in reach.
bool TapBeside(Finger& finger, engine::Scene& scene, std::string_view view);

} // namespace playtest
