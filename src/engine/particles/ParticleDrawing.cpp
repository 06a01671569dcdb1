/*
 * Turns the live particles into one batch of rotated, tinted quads and hands it to the draw
 * context. Size, colour and sheet frame are worked out from each particle's age at every draw. The
 * vertices are rebuilt each time, while the index list is kept between calls and only grows.
 */
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {
void ParticleSystem::Draw(DrawContext& context, float alpha)
{
    if (m_particles.empty())
        return;
    const Sprite* sprite = m_settings.sprite.get();
    const engine::Rect uv = sprite ? sprite->UV() : engine::Rect{0, 0, 1, 1};
    const int columns = std::max(m_settings.sheet.columns, 1);
    const int rows = std::max(m_settings.sheet.rows, 1);
    const std::uint32_t frames = FrameCount();
    const bool local = m_settings.space == SimulationSpace::Local;
    const glm::mat4& toWorld = Rect().LocalToWorld();
    const glm::vec4 tint = Color() * glm::vec4(1, 1, 1, alpha);

    m_vertices.clear();
    for (const Particle& particle : m_particles) {
        // Runs from 0 at birth to 1 when no lifetime remains.
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const float half = particle.startSize * m_settings.sizeOverLifetime.Evaluate(age) / 2;
        const float angle = glm::radians(particle.rotation);
        const glm::vec2 across = glm::vec2(std::cos(angle), std::sin(angle)) * half;
        // The quarter turn of across, of the same length, so the quad stays square at any
        // rotation.
        const glm::vec2 up(-across.y, across.x);
        const glm::vec2 centre(particle.position);
        const glm::vec4 color = particle.startColor * m_settings.colorOverLifetime.Evaluate(age) * tint;

        engine::Rect frame = uv;
        if (frames > 1) {
            // With 8 frames, 1 cycle and age 0.5 the step is 4; a particle whose firstFrame is 1
            // then shows frame 5. The modulo wraps past the last frame.
            const auto step =
                static_cast<std::uint32_t>(age * m_settings.sheet.cycles * static_cast<float>(frames));
            const std::uint32_t index = (particle.firstFrame + step) % frames;
            frame.width = uv.width / static_cast<float>(columns);
            frame.height = uv.height / static_cast<float>(rows);
            frame.x = uv.x + static_cast<float>(index % static_cast<std::uint32_t>(columns)) * frame.width;
            const std::uint32_t row = index / static_cast<std::uint32_t>(columns); // whole rows above
            // Frames count from the top row while v grows upwards. In a sheet of 4 columns and 2
            // rows, index 5 is column 1 of row 1, so y ends at uv.y, the bottom row.
            frame.y = uv.y + uv.height - static_cast<float>(row + 1) * frame.height;
        }
        const glm::vec2 corners[4] = {centre - across - up, centre - across + up, centre + across + up,
                                      centre + across - up};
        // Must keep the order of corners: lower left, upper left, upper right, lower right.
        const glm::vec2 uvs[4] = {
            frame.Min(), {frame.x, frame.y + frame.height}, frame.Max(), {frame.x + frame.width, frame.y}};
        for (int i = 0; i < 4; ++i) {
            // Local particles follow the object's transform; the others are already in the space
            // that is drawn.
            const glm::vec2 position = local ? glm::vec2(toWorld * glm::vec4(corners[i], 0, 1)) : corners[i];
            m_vertices.push_back({position, uvs[i], color});
        }
    }
    const std::size_t indexCount = m_particles.size() * 6;
    // Adds only the quads not yet in the list: with 10 stored and 12 particles, quads 10 and 11
    // start at vertices 40 and 44. After the count drops, the list is longer than needed, so the
    // call below passes just its first part.
    for (std::size_t quad = m_indices.size() / 6; m_indices.size() < indexCount; ++quad) {
        const auto first = static_cast<std::uint16_t>(quad * 4);
        for (std::uint16_t offset : {0, 1, 2, 2, 3, 0})
            m_indices.push_back(static_cast<std::uint16_t>(first + offset));
    }
    context.Triangles(sprite ? sprite->texture.get() : nullptr, Shading::Plain, m_vertices,
                      std::span(m_indices).first(indexCount));
}

} // namespace engine
