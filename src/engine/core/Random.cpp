/*
 * Draws floats and integers from four 32-bit state words, and hands game code the current scene's
 * two streams. Value and both Range methods take their bits from NextBits, so the order of calls
 * decides the results. An empty integer range returns before drawing and leaves the stream where
 * it was.
 */
#include "engine/core/Random.h"

#include "engine/core/Scene.h"

namespace engine {
namespace {

// The shift must lie between 1 and 31, since 0 would shift right by 32, which is undefined.
std::uint32_t RotateLeft(std::uint32_t value, int shift)
{
    return (value << shift) | (value >> (32 - shift));
}

std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t bits = SplitMix(seed);
        m_state[i] = static_cast<std::uint32_t>(bits);
        m_state[i + 1] = static_cast<std::uint32_t>(bits >> 32);
    }
}

std::uint32_t SeededRandom::NextBits()
{
    const std::uint32_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    // Kept before m_state[1] is mixed; the steps below depend on their order.
    const std::uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 11);
    return result;
}

float SeededRandom::Value()
{
    constexpr float kLargest = 16777215.0f; // 2^24 - 1, so that 1 can be drawn
    // The top 24 bits fit a float exactly.
    return static_cast<float>(NextBits() >> 8) / kLargest;
}

int SeededRandom::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened before subtracting, because max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: no bias for any span.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span % span);
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(NextBits()) * span;
    }
    // The high half is below span: with min 1, max 7 and bits 0xC0000000 it is 4, giving 5.
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float SeededRandom::Range(float min, float max)
{
    return min + Value() * (max - min);
}

RandomSource& Random::Game()
{
    return Scene::Current()->GameRandom();
}
RandomSource& Random::Effects()
{
    return Scene::Current()->EffectsRandom();
}

} // namespace engine
