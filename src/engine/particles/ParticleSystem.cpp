/*
 * Runs an effect from its start delay to its stop action. Simulate ages the living particles, uses
 * up the delay, then walks the remaining time through one or more cycles. EmitOver turns each
 * stretch of time into a particle count, and Spawn creates the particles from the settings. Once
 * emission has ended and no particle is left, Finish takes the stop action, which Play or Emit
 * arms again.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/EmitterShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Quads drawn in one batch address their corners with 16-bit indices.
constexpr int kMostParticles = 65536 / 4 - 1;

} // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : SimulatedGraphic(other), m_settings(other.m_settings)
{
}

void ParticleSystem::OnEnable()
{
    SimulatedGraphic::OnEnable();
    if (m_settings.playOnEnable)
        Play();
}

void ParticleSystem::Play()
{
    if (m_playing)
        return;
    m_playing = true;
    m_fresh = true;
    m_finished = false;
    m_time = 0;
    m_emitCarry = 0;
    m_delayLeft = m_settings.startDelay.Draw(Random::Effects());
    m_particles.reserve(static_cast<std::size_t>(std::clamp(m_settings.maxParticles, 0, kMostParticles)));
}

void ParticleSystem::Stop(bool clear)
{
    m_playing = false;
    if (clear)
        m_particles.clear();
}

void ParticleSystem::Emit(int count)
{
    m_finished = false;
    Spawn(count);
}

std::size_t ParticleSystem::GetParticles(std::span<Particle> out) const
{
    const std::size_t count = std::min(out.size(), m_particles.size());
    std::copy_n(m_particles.begin(), count, out.begin());
    return count;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles)
{
    m_particles.assign(particles.begin(), particles.end());
}

void ParticleSystem::Step(const FrameClock& clock)
{
    Simulate(m_settings.unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
}

void ParticleSystem::Simulate(float seconds)
{
    // Checked before the zero-time return, so a finished effect takes its stop action even while
    // the clock stands still.
    if (!IsAlive()) {
        Finish();
        return;
    }
    if (seconds <= 0)
        return;
    // Ageing comes before emission, so particles born in this step are not moved or aged until the
    // next.
    Age(seconds);
    float emitting = seconds;
    if (m_playing && m_delayLeft > 0) {
        m_delayLeft -= seconds;
        // Only the time past the delay emits: with 0.3 left and a step of 0.5, emission gets 0.2.
        emitting = m_delayLeft < 0 ? -m_delayLeft : 0;
        m_delayLeft = std::max(m_delayLeft, 0.0f);
    }
    const double duration = std::max(m_settings.duration, 0.0f);
    // A step may cross a cycle's end: at 0.9 of a looping duration of 1, a step of 0.25 emits over
    // 0.9 to 1, then over 0 to 0.15. A zero duration still gets one pass, enough for bursts at
    // time 0.
    while (m_playing && emitting > 0) {
        const double end = std::min(m_time + emitting, duration);
        EmitOver(m_time, end, m_fresh);
        m_fresh = false;
        emitting -= static_cast<float>(end - m_time);
        m_time = end;
        if (m_time < duration)
            break;
        if (!m_settings.looping || duration <= 0) {
            m_playing = false;
        } else {
            m_time = 0;
            m_fresh = true;
        }
    }
    if (!IsAlive())
        Finish();
}

void ParticleSystem::EmitOver(double from, double to, bool fresh)
{
    m_emitCarry += m_settings.rateOverTime * static_cast<float>(to - from);
    const int byRate = static_cast<int>(m_emitCarry);
    // The fraction is carried over: at 10 a second, steps of 0.016 add 0.16 each, so the seventh
    // reaches 1.12, emits one and keeps 0.12.
    m_emitCarry -= static_cast<float>(byRate);
    int count = byRate;
    for (const Burst& burst : m_settings.bursts)
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const double at = burst.time + cycle * static_cast<double>(burst.interval);
            // The start counts only in a fresh cycle; otherwise a burst exactly on the border of
            // two steps would fire twice.
            if ((fresh ? at >= from : at > from) && at <= to)
                count += burst.count;
        }
    Spawn(count);
}

void ParticleSystem::Spawn(int count)
{
    const int room =
        std::clamp(m_settings.maxParticles, 0, kMostParticles) - static_cast<int>(m_particles.size());
    // Room is negative after the limit is lowered or SetParticles goes beyond it. Particles that
    // don't fit are dropped, not owed.
    count = std::min(count, room);
    if (count <= 0)
        return;
    RandomSource& random = Random::Effects();
    const bool world = m_settings.space == SimulationSpace::World;
    const glm::mat4& toWorld = Rect().LocalToWorld();
    const float worldScale = world ? Rect().LossyScale().x : 1.0f;
    const std::uint32_t frames = FrameCount();
    for (int i = 0; i < count; ++i) {
        const Emission emission = EmitFrom(m_settings.shape, random);
        Particle particle;
        particle.position = glm::vec3(emission.position, 0);
        particle.velocity = glm::vec3(emission.direction * m_settings.startSpeed.Draw(random), 0);
        if (world) {
            particle.position = glm::vec3(toWorld * glm::vec4(particle.position, 1));
            particle.velocity = glm::vec3(toWorld * glm::vec4(particle.velocity, 0));
        }
        // Kept above zero because Age divides by it.
        particle.startLifetime = std::max(m_settings.startLifetime.Draw(random), 0.0001f);
        particle.remainingLifetime = particle.startLifetime;
        particle.startSize = m_settings.startSize.Draw(random) * worldScale;
        particle.rotation = m_settings.startRotation.Draw(random);
        particle.angularVelocity = m_settings.angularVelocity.Draw(random);
        particle.startColor = m_settings.startColor.Draw(random);
        if (m_settings.sheet.randomStartFrame && frames > 1)
            particle.firstFrame = static_cast<std::uint32_t>(random.Range(0, static_cast<int>(frames)));
        m_particles.push_back(particle);
    }
}

void ParticleSystem::Age(float seconds)
{
    std::erase_if(m_particles, [seconds](Particle& particle) {
        particle.remainingLifetime -= seconds;
        return particle.remainingLifetime <= 0;
    });
    const glm::vec3 gravity(m_settings.gravity, 0);
    for (Particle& particle : m_particles) {
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        // Gravity builds up in the particle's own velocity, so the speed curve scales it too;
        // velocityOverLifetime is added unscaled.
        particle.velocity += gravity * seconds;
        const float speed = m_settings.speedOverLifetime.Evaluate(age);
        particle.position += (particle.velocity * speed + m_settings.velocityOverLifetime) * seconds;
        particle.rotation += particle.angularVelocity * seconds;
    }
}

void ParticleSystem::Finish()
{
    if (m_finished)
        return;
    // Set before acting, as later steps may call this again. Simulate touches nothing after this
    // method, since the action may end the object.
    m_finished = true;
    switch (m_settings.stopAction) {
    case StopAction::None:
        break;
    case StopAction::Disable:
        GetObject().SetActive(false);
        break;
    case StopAction::Destroy:
        Scene::Current()->Destroy(GetObject());
        break;
    }
}

std::uint32_t ParticleSystem::FrameCount() const
{
    return static_cast<std::uint32_t>(std::max(m_settings.sheet.columns, 1) *
                                      std::max(m_settings.sheet.rows, 1));
}

} // namespace engine
