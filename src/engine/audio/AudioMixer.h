#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The tree of groups every sound goes through, under "Master", and the named
// parameters exposed to the game, each a group's volume in decibels.
class AudioMixer
{
public:
    AudioMixer();

    AudioMixerGroup& Master() { return *m_groups.front(); }
    // A new group under the parent (the master group by default).
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // The groups whose path ends with the given names: "Music" or "Master/Music".
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    // Exposes a group's volume under a parameter name.
    void ExposeVolume(std::string parameter, AudioMixerGroup& group);
    // False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float db);
    std::optional<float> GetFloat(std::string_view parameter) const;
    // Gives the group back its authored volume.
    bool ClearFloat(std::string_view parameter);

private:
    AudioMixerGroup* Exposed(std::string_view parameter) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> m_groups;
    std::map<std::string, AudioMixerGroup*, std::less<>> m_parameters;
};

} // namespace engine
