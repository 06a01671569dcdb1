#pragma once

#include <cstdint>

namespace engine {

// A source of random draws. The game has one stream and particles and shakes another,
// so that effects never change what the game draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A float in [0, 1], both ends included.
    virtual float Value() = 0;
    // An integer in [min, max); min when the range is empty.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
};

// xoshiro128** with explicit state: the same seed gives the same draws everywhere.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed);

    float Value() override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;

    std::uint32_t NextBits();

private:
    std::uint32_t m_state[4];
};

// The current scene's streams, for game code.
class Random
{
public:
    static RandomSource& Game();
    static RandomSource& Effects();
};

} // namespace engine
