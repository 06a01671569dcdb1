#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/DrawContext.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// An effect of many small sprites, drawn in interface order over its object. It
// plays for its duration (or loops), emitting at a rate and in bursts, then stops
// once its last particle has died, and takes its stop action. Random draws come
// from the effects stream.
class ParticleSystem : public SimulatedGraphic
{
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings)) {}
    ParticleSystem(const ParticleSystem& other);

    // Change freely; what is already born keeps its start values.
    ParticleSettings& Settings() { return m_settings; }
    const ParticleSettings& Settings() const { return m_settings; }

    // Starts from the beginning, unless it is playing already.
    void Play();
    // Ends emission; with clear, the particles go too.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Emits now, whatever the emission settings.
    void Emit(int count);
    // Emitting (or waiting for its start delay).
    bool IsPlaying() const { return m_playing; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }

    std::size_t ParticleCount() const { return m_particles.size(); }
    // Copies up to out.size() live particles; returns how many.
    std::size_t GetParticles(std::span<Particle> out) const;
    // Replaces the live particles; one with no remaining lifetime dies at the next step.
    void SetParticles(std::span<const Particle> particles);

    void Step(const FrameClock& clock) override;
    void Simulate(float seconds);
    void Draw(DrawContext& context, float alpha) override;
    bool HitTest(glm::vec2 /*screenPoint*/) const override { return false; }

    void OnEnable() override;

private:
    void Spawn(int count);
    void EmitOver(double from, double to, bool fresh);
    void Age(float seconds);
    void Finish();
    std::uint32_t FrameCount() const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    double m_time = 0; // into the current cycle
    float m_delayLeft = 0;
    float m_emitCarry = 0; // parts of a particle owed by the rate
    bool m_playing = false;
    bool m_fresh = false;   // the next step starts a cycle
    bool m_finished = true; // its stop action is taken
    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace engine
