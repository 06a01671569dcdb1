#pragma once

#include "engine/core/Random.h"

#include <utility>
#include <vector>

namespace morsel {

// Random choice and shuffling over the game's random stream.
class ListUtils
{
public:
    ListUtils() = delete;

    // One item chosen uniformly; the list must not be empty.
    template <typename T> static T& Random(std::vector<T>& list)
    {
        return list[engine::Random::Game().Range(0, static_cast<int>(list.size()))];
    }
    template <typename T> static const T& Random(const std::vector<T>& list)
    {
        return list[engine::Random::Game().Range(0, static_cast<int>(list.size()))];
    }

    // Forward Fisher-Yates: position i takes an item drawn from positions i to the end.
    template <typename T> static void Shuffle(std::vector<T>& list)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) {
            const int j = engine::Random::Game().Range(i, count);
            std::swap(list[i], list[j]);
        }
    }
};

} // namespace morsel
