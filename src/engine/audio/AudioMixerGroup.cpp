/*
 * Works out a group's path and gain by recursion up through its parents.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

std::string AudioMixerGroup::Path() const
{
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

float AudioMixerGroup::DecibelsToGain(float db)
{
    // 0 dB gives 1 and -20 dB gives 0.1.
    return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const
{
    const float own = DecibelsToGain(VolumeDb());
    return m_parent ? own * m_parent->Gain() : own;
}

} // namespace engine
