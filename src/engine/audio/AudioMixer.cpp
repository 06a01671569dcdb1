/*
 * Keeps the mixer's groups in one flat list, joined into a tree by their parent pointers. The
 * constructor makes the master group first, since Master takes the front of the list. The calls
 * that set, get and clear a parameter find its group through Exposed.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixer::AudioMixer()
{
    m_groups.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent)
{
    // Each group has its own allocation, so references handed out stay valid when the vector
    // grows.
    m_groups.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : &Master()));
    return *m_groups.back();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const
{
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : m_groups) {
        const std::string path = group->Path();
        // The match must begin at a whole name: "Music" fits "Master/Music", where index 12 - 5 -
        // 1 = 6 holds the slash, but not "Master/GameMusic".
        if (path == subPath || (path.ends_with(subPath) && path.size() > subPath.size() &&
                                path[path.size() - subPath.size() - 1] == '/'))
            found.push_back(group.get());
    }
    return found;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group)
{
    m_parameters.insert_or_assign(std::move(parameter), &group);
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const
{
    auto found = m_parameters.find(parameter);
    return found == m_parameters.end() ? nullptr : found->second;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db)
{
    AudioMixerGroup* group = Exposed(parameter);
    if (group)
        group->SetOverrideDb(db);
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    AudioMixerGroup* group = Exposed(parameter);
    return group ? std::optional(group->VolumeDb()) : std::nullopt;
}

bool AudioMixer::ClearFloat(std::string_view parameter)
{
    AudioMixerGroup* group = Exposed(parameter);
    if (group)
        group->SetOverrideDb(std::nullopt);
    return group != nullptr;
}

} // namespace engine
