#pragma once

#include "engine/core/Random.h"

#include <deque>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testing_support {

// A random stream that gives the draws a test scripts, in order, each kind from its own
// queue, and seeded draws (or the least value) once a queue is empty. A scripted integer
// outside the range asked for fails the test. Install it with Scene::SetGameRandom.
class ScriptedRandom final : public engine::RandomSource
{
public:
    enum class WhenEmpty
    {
        Seeded,  // draws from a seeded stream
        Minimum, // the range's minimum, 0 for Value()
    };
    explicit ScriptedRandom(WhenEmpty whenEmpty = WhenEmpty::Seeded, std::uint64_t seed = 1)
        : m_seeded(seed), m_whenEmpty(whenEmpty)
    {
    }

    // Queues draws of Value() and of the float range.
    void QueueValue(float value) { m_values.push_back(value); }
    // Queues draws of the integer range.
    void QueueRange(int value) { m_ranges.push_back(value); }
    // Replaces both queues.
    void Script(std::vector<float> values, std::vector<int> ranges)
    {
        m_values.assign(values.begin(), values.end());
        m_ranges.assign(ranges.begin(), ranges.end());
    }
    // Integer draws made so far, with their ranges.
    struct IntegerDraw
    {
        int min;
        int max;
    };
    const std::deque<IntegerDraw>& IntegerDraws() const { return m_integerDraws; }
    // Every draw so far, in order: "value", "int [min, max)" or "float [min, max]".
    const std::vector<std::string>& Draws() const { return m_draws; }
    void ClearDraws() { m_draws.clear(); }

    float Value() override
    {
        m_draws.emplace_back("value");
        return NextValue();
    }
    int Range(int min, int max) override
    {
        m_draws.push_back(fmt::format("int [{}, {})", min, max));
        m_integerDraws.push_back({min, max});
        if (m_ranges.empty())
            return m_whenEmpty == WhenEmpty::Seeded ? m_seeded.Range(min, max) : min;
        const int value = m_ranges.front();
        m_ranges.pop_front();
        EXPECT_TRUE(max <= min ? value == min : value >= min && value < max)
            << value << " scripted for a draw in [" << min << ", " << max << ")";
        return value;
    }
    // A scripted value v gives min + v * (max - min).
    float Range(float min, float max) override
    {
        m_draws.push_back(fmt::format("float [{}, {}]", min, max));
        if (m_values.empty())
            return m_whenEmpty == WhenEmpty::Seeded ? m_seeded.Range(min, max) : min;
        return min + NextValue() * (max - min);
    }

private:
    float NextValue()
    {
        if (m_values.empty())
            return m_whenEmpty == WhenEmpty::Seeded ? m_seeded.Value() : 0.0f;
        const float value = m_values.front();
        m_values.pop_front();
        return value;
    }

    engine::SeededRandom m_seeded;
    WhenEmpty m_whenEmpty;
    std::deque<float> m_values;
    std::deque<int> m_ranges;
    std::deque<IntegerDraw> m_integerDraws;
    std::vector<std::string> m_draws;
};

} // namespace testing_support
