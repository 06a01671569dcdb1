#pragma once

#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A piece of an image's picture: a rectangle in local space and the texture
// coordinates it shows.
struct ImageQuad
{
    glm::vec2 min, max;
    glm::vec2 uvMin, uvMax;
};

// The shapes an image is drawn as, in local space, before they are placed on screen.
namespace ImageMesh {

void AddSimple(std::vector<ImageQuad>& quads, const Sprite* sprite, const Rect& rect);
// Nine pieces; borders wider than the rectangle shrink together so the corners meet.
void AddSliced(std::vector<ImageQuad>& quads, const Sprite* sprite, const Rect& rect, bool fillCenter);
// The picture repeated at its own size from the bottom left, the last ones cut.
void AddTiled(std::vector<ImageQuad>& quads, const Sprite* sprite, const Rect& rect);
// Keeps the part of the quads within `amount` of the rectangle along one axis,
// from its start or from its end.
void Clip(std::vector<ImageQuad>& quads, const Rect& rect, bool horizontal, bool fromEnd, float amount);

// The rim of a radial fill of less than a whole turn: the points, in order, that
// with the rectangle's centre make a fan. Origin 0 bottom, 1 right, 2 top, 3 left.
using RadialRim = std::array<glm::vec2, 6>;
std::size_t Radial(const Rect& rect, int origin, bool clockwise, float amount, RadialRim& rim);

} // namespace ImageMesh

} // namespace engine
