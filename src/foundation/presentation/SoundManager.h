#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Weak.h"
#include "foundation/content/IdList.h"
#include "foundation/presentation/SoundAsset.h"
#include "foundation/utils/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// Plays the game's sounds and its one current piece of music by id. Each sound of the
// authored list gets a child object named after its id, holding its fixed set of sources; a
// request takes the first idle one and is dropped when all are busy. Music fades in and out
// over half a second. Its start must run before anything asks for a sound: the scene puts
// it first among the managers.
class SoundManager : public Singleton<SoundManager>
{
public:
    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;

    void SetSoundList(std::vector<SoundAsset> sounds) { m_soundList = std::move(sounds); }

    // Plays the sound once, or looping when its asset loops; the source that plays it, or none
    // for an unknown id or when every source of the sound is busy.
    engine::AudioSource* PlaySound(std::string_view id) { return PlaySound(id, 1, 1); }
    engine::AudioSource* PlaySound(std::string_view id, float volume, float pitch);
    // Fades the current music out and this one in; its source, or none. An unknown id leaves
    // the current music playing.
    engine::AudioSource* PlayMusic(std::string_view id) { return PlayMusic(id, 1, 1); }
    engine::AudioSource* PlayMusic(std::string_view id, float volume, float pitch);
    // Fades the current music out; there is no current music afterwards.
    void StopMusic();

    // Apply the player's saved switches to the mixer.
    void SyncSound();
    void SyncMusic();
    void SetSoundActive(bool active);
    void SetMusicActive(bool active);

    // Every playing source of the sound, or of every sound of a group.
    void StopSound(std::string_view id);
    void PauseSound(std::string_view id);
    void ResumeSound(std::string_view id);
    void PauseGroup(std::string_view groupId);
    void ResumeGroup(std::string_view groupId);
    // A group's volume from 0 (silence) to 1 (as authored), through its "Volume<group>"
    // parameter; an unregistered group is logged and left alone.
    void SetGroupVolume(std::string_view groupId, float volume);
    void ResetGroupVolume(std::string_view groupId);
    float GetGroupVolume(std::string_view groupId) const;

    static float ConvertVolumeToAttenuation(float volume) { return volume * 80 - 80; }
    static float ConvertAttenuationToVolume(float attenuation) { return attenuation / 80 + 1; }

    const SoundAsset* GetSoundById(std::string_view id) const;
    engine::AudioSource* GetFreeAudioSource(std::string_view id) const;
    engine::AudioMixerGroup* GetGroupByID(std::string_view groupId) const;
    void BuildGroups();
    void BuildSources();

    void OnStart() override;

private:
    static constexpr const char* c_volumeParameterString = "Volume{0}";
    static constexpr float c_volumeMinValue = -80.0f;
    // Asking for the music that plays fades it out on one source and in on another, so every
    // sound of the music group has at least two.
    static constexpr const char* c_musicGroup = "Music";
    static constexpr int c_musicSources = 2;
    static constexpr float c_musicFadeSeconds = 0.5f;
    static constexpr float c_syncDelaySeconds = 0.15f;

    std::vector<engine::AudioSource*> SourcesOf(std::string_view id) const;
    // The group's parameter, or none with an error when the group is not registered.
    std::optional<std::string> GroupParameter(std::string_view groupId) const;

    std::vector<SoundAsset> m_soundList;
    std::map<std::string, engine::Weak<engine::Object>, std::less<>> m_audioSources;
    engine::AudioMixer* m_mixer = nullptr;
    std::map<std::string, engine::Weak<engine::AudioMixerGroup>, std::less<>> m_mixerGroups;
    std::vector<engine::Weak<engine::AudioSource>> m_pausedSounds;
    engine::Weak<engine::AudioSource> m_currentMusic;
    std::optional<SoundIds> m_ids;
};

} // namespace morsel
