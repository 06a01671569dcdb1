#pragma once

#include "engine/core/Random.h"

#include <deque>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace morsel {

// A random source that answers from a script and writes down every draw it is asked for.
class ScriptedRandom final : public engine::RandomSource
{
public:
    std::deque<int> ints;     // answers to integer draws; the minimum once they run out
    std::deque<float> floats; // answers to float draws; the minimum once they run out
    std::vector<std::string> draws;

    float Value() override
    {
        draws.push_back("value");
        return Next(floats, 0.0f);
    }
    int Range(int min, int max) override
    {
        draws.push_back(fmt::format("int [{}, {})", min, max));
        return Next(ints, min);
    }
    float Range(float min, float max) override
    {
        draws.push_back(fmt::format("float [{}, {}]", min, max));
        return Next(floats, min);
    }

private:
    template <typename T> static T Next(std::deque<T>& answers, T fallback)
    {
        if (answers.empty())
            return fallback;
        const T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace morsel
