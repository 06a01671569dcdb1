#pragma once

#include "engine/core/Random.h"

#include <deque>
#include <gtest/gtest.h>

namespace testing_support {

// A random stream that gives the draws a test scripts, in order, each kind from its own
// queue, and seeded draws once a queue is empty. A scripted integer outside the range asked
// for fails the test. Install it with Scene::SetGameRandom.
class ScriptedRandom final : public engine::RandomSource
{
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : m_seeded(seed) {}

    // Queues draws of Value() and of the float range.
    void QueueValue(float value) { m_values.push_back(value); }
    // Queues draws of the integer range.
    void QueueRange(int value) { m_ranges.push_back(value); }
    // Integer draws made so far, with their ranges.
    struct IntegerDraw
    {
        int min;
        int max;
    };
    const std::deque<IntegerDraw>& IntegerDraws() const { return m_integerDraws; }

    float Value() override
    {
        if (m_values.empty())
            return m_seeded.Value();
        const float value = m_values.front();
        m_values.pop_front();
        return value;
    }
    int Range(int min, int max) override
    {
        m_integerDraws.push_back({min, max});
        if (m_ranges.empty())
            return m_seeded.Range(min, max);
        const int value = m_ranges.front();
        m_ranges.pop_front();
        EXPECT_TRUE(max <= min ? value == min : value >= min && value < max)
            << value << " scripted for a draw in [" << min << ", " << max << ")";
        return value;
    }
    float Range(float min, float max) override
    {
        if (m_values.empty())
            return m_seeded.Range(min, max);
        return min + Value() * (max - min);
    }

private:
    engine::SeededRandom m_seeded;
    std::deque<float> m_values;
    std::deque<int> m_ranges;
    std::deque<IntegerDraw> m_integerDraws;
};

} // namespace testing_support
