#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSystem;
struct AudioVoice;

// Plays a clip on its object, through a group of the mixer. It stops when its
// object is disabled or destroyed; a copy keeps the settings, not what plays.
class AudioSource : public Component
{
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = volume; }
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch > 0 ? pitch : 0.01f; }
    bool IsLooping() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    AudioMixerGroup* Output() const { return m_output.Get(); }
    void SetOutput(AudioMixerGroup* group) { m_output = group; }
    bool PlaysOnEnable() const { return m_playOnEnable; }
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }

    // From the start of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip.
    double Time() const;
    // Plays another clip over what plays, once, with its own volume scale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    // Tweens the volume; the tween dies with the source.
    Tween& FadeTo(float volume, float seconds);

    // The gain the device is given: the volume times the output group's gain.
    float OutputGain(float volumeScale = 1) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    AudioSystem* System();
    void VoiceEnded(AudioVoice& voice);

    std::shared_ptr<AudioClip> m_clip;
    Weak<AudioMixerGroup> m_output;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnEnable = false;
    Weak<AudioSystem> m_system;
    AudioVoice* m_main = nullptr;
};

} // namespace engine
