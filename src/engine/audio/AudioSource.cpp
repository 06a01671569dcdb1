/*
 * Plays clips by starting voices in the scene's AudioSystem. Play keeps its voice in m_main for
 * the later calls to stop, pause or query, while one-shot voices are started and not remembered.
 * The system is held weakly and looked up when a sound starts; the other methods use only the one
 * already found.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {

// m_system and m_main stay at their defaults, so a copy never controls the voice of the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), m_clip(other.m_clip), m_output(other.m_output), m_volume(other.m_volume),
      m_pitch(other.m_pitch), m_loop(other.m_loop), m_playOnEnable(other.m_playOnEnable)
{
}

AudioSource::~AudioSource()
{
    if (AudioSystem* system = m_system.Get())
        system->StopVoicesOf(*this);
}

AudioSystem* AudioSource::System()
{
    if (!m_system) {
        m_main = nullptr; // a voice of a system that is gone
        if (Scene* scene = Scene::Current())
            m_system = &scene->System<AudioSystem>();
    }
    return m_system.Get();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    // Ends the main voice only; one-shots are not tracked here.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play()
{
    if (!m_clip)
        return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("cannot play the sound {} on {}: the source is disabled", m_clip->Name(),
                     GetObject().Path());
        return;
    }
    AudioSystem* system = System();
    if (!system)
        return;
    // Playing again restarts the sound: the earlier voice is stopped before its pointer is
    // replaced.
    if (m_main)
        system->StopVoice(*m_main);
    m_main = &system->StartVoice(*this, m_clip, false, 1);
}

void AudioSource::Stop()
{
    AudioSystem* system = m_system.Get();
    if (system && m_main)
        system->StopVoice(*m_main);
    m_main = nullptr;
}

void AudioSource::Pause()
{
    if (AudioSystem* system = m_system.Get(); system && m_main)
        system->SetPaused(*m_main, true);
}

void AudioSource::UnPause()
{
    if (AudioSystem* system = m_system.Get(); system && m_main)
        system->SetPaused(*m_main, false);
}

bool AudioSource::IsPlaying() const
{
    // m_system is tested first, so that m_main is not followed once the system is gone.
    return m_system && m_main && !m_main->paused;
}

bool AudioSource::IsPaused() const
{
    return m_system && m_main && m_main->paused;
}

double AudioSource::Time() const
{
    return m_system && m_main ? m_main->position : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    if (AudioSystem* system = System())
        system->StartVoice(*this, std::move(clip), true, volumeScale);
}

Tween& AudioSource::FadeTo(float volume, float seconds)
{
    return Tweens::To<float>(
        *this, [this] { return m_volume; }, [this](float value) { m_volume = value; }, volume, seconds);
}

float AudioSource::OutputGain(float volumeScale) const
{
    const AudioMixerGroup* group = m_output.Get();
    // Without a group the last factor is 1. A volume of 0.5, a scale of 0.5 and a group at -20 dB
    // give 0.025.
    return m_volume * volumeScale * (group ? group->Gain() : 1.0f);
}

void AudioSource::OnEnable()
{
    if (m_playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    if (AudioSystem* system = m_system.Get())
        system->StopVoicesOf(*this);
    m_main = nullptr;
}

void AudioSource::OnDestroy()
{
    OnDisable();
}

void AudioSource::VoiceEnded(AudioVoice& voice)
{
    // The voice may be a one-shot, whose end must not make the source forget its main voice.
    if (&voice == m_main)
        m_main = nullptr;
}

} // namespace engine
