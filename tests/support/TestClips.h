#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A quiet mono clip of the given length, for sounds whose length is what matters.
inline std::shared_ptr<engine::AudioClip> ClipOf(double seconds, std::string name = "clip")
{
    constexpr int kRate = 8000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate), 100);
    return engine::AudioClip::FromSamples(std::move(name), 1, kRate, std::move(samples));
}

} // namespace testing_support
