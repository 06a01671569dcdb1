/*
 * Builds the mixer group lookup at start and then one child object of audio sources per listed
 * sound; play, stop, pause and resume requests find their sources by id through it. Music uses the
 * same sources, with one weak handle remembering the current piece so that the next request can
 * fade it out. Loudness is set in two places: on the source, from the asset and the caller, and on
 * the mixer, through group and switch parameters. Until OnStart has loaded the id table, requests
 * to play are refused.
 */
#include "foundation/presentation/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "foundation/presentation/GameMixer.h"
#include "progress/SaveManager.h"

#include <algorithm>

namespace morsel {

void SoundManager::OnStart()
{
    m_ids = IdList::Load<SoundIds>();
    m_pausedSounds.clear();
    if (!m_ids) {
        engine::Log::Error("SoundIds file not found in resources folder");
        return;
    }
    // Groups come first because BuildSources looks up the output group of each source; in the
    // other order the sources would be given a null output.
    BuildGroups();
    BuildSources();
    // Until then the mixer keeps the values it has.
    Invoke(
        [this] {
            SyncSound();
            SyncMusic();
        },
        c_syncDelaySeconds);
}

void SoundManager::BuildGroups()
{
    m_mixer = GameMixer::Load();
    m_mixerGroups.clear();
    const auto groupIds = IdList::Load<SoundGroupIds>();
    if (!groupIds || !m_mixer)
        return;
    for (const std::string& id : groupIds->Ids()) {
        const auto matching = m_mixer->FindMatchingGroups(id);
        // A group id without a match in the mixer is left out, so GetGroupByID returns null for
        // it. Of several matches the first is taken.
        if (!matching.empty())
            m_mixerGroups.insert_or_assign(id, matching.front());
    }
}

void SoundManager::BuildSources()
{
    for (const SoundAsset& asset : m_soundList) {
        engine::Object& holder = GetObject().AddChild(asset.id);
        int count = asset.maxSources;
        // A music sound authored with 1 source gets max(1, 2) = 2, and one authored with 3 keeps
        // 3. Outside the music group the authored count stands, so 0 means the sound never plays.
        if (asset.soundGroup == c_musicGroup)
            count = std::max(count, c_musicSources);
        for (int i = 0; i < count; ++i) {
            auto& source = holder.AddComponent<engine::AudioSource>();
            source.SetVolume(asset.volume);
            source.SetPlayOnEnable(false);
            source.SetLoop(asset.loop);
            source.SetClip(asset.clip);
            source.SetOutput(GetGroupByID(asset.soundGroup));
        }
        m_audioSources.insert_or_assign(asset.id, holder);
    }
}

engine::AudioMixerGroup* SoundManager::GetGroupByID(std::string_view groupId) const
{
    const auto found = m_mixerGroups.find(groupId);
    return found == m_mixerGroups.end() ? nullptr : found->second.Get();
}

const SoundAsset* SoundManager::GetSoundById(std::string_view id) const
{
    // An id has to be in the table and in the sound list; only a miss in the table is logged here.
    // The result points into m_soundList, so it must not be kept across a call to SetSoundList.
    if (!m_ids || !m_ids->Exists(id)) {
        engine::Log::Warning("sound id {} not found in SoundIds file", id);
        return nullptr;
    }
    const auto found = std::find_if(m_soundList.begin(), m_soundList.end(),
                                    [id](const SoundAsset& asset) { return asset.id == id; });
    return found == m_soundList.end() ? nullptr : &*found;
}

std::vector<engine::AudioSource*> SoundManager::SourcesOf(std::string_view id) const
{
    // An unknown id or a holder that no longer exists gives an empty list, so callers simply loop
    // over nothing.
    std::vector<engine::AudioSource*> sources;
    const auto found = m_audioSources.find(id);
    if (found != m_audioSources.end())
        if (const engine::Object* holder = found->second.Get())
            holder->GetComponentsInChildren(sources, true);
    return sources;
}

engine::AudioSource* SoundManager::GetFreeAudioSource(std::string_view id) const
{
    for (engine::AudioSource* source : SourcesOf(id))
        if (!source->IsPlaying())
            return source;
    return nullptr;
}

engine::AudioSource* SoundManager::PlaySound(std::string_view id, float volume, float pitch)
{
    const SoundAsset* asset = GetSoundById(id);
    if (!asset) {
        engine::Log::Warning("SoundAsset {} not registered", id);
        return nullptr;
    }
    // All busy: the request is dropped rather than cutting a copy off.
    engine::AudioSource* source = GetFreeAudioSource(id);
    if (!source)
        return nullptr;
    // Set again on every play, since the source may still carry the values of an earlier request.
    // An asset volume of 0.5 with a caller volume of 0.5 plays at 0.25.
    source->SetVolume(asset->volume * volume);
    source->SetLoop(asset->loop);
    source->SetPitch(pitch);
    source->Play();
    return source;
}

engine::AudioSource* SoundManager::PlayMusic(std::string_view id, float volume, float pitch)
{
    const SoundAsset* asset = GetSoundById(id);
    if (!asset) {
        engine::Log::Warning("SoundAsset {} not registered", id);
        return nullptr;
    }
    // The outgoing source still counts as playing while it fades, so asking for the same piece
    // again finds its other source. If both are busy, the request returns null and no music is
    // current.
    StopMusic();
    engine::AudioSource* source = GetFreeAudioSource(id);
    if (!source)
        return nullptr;
    source->SetLoop(asset->loop);
    source->SetPitch(pitch);
    source->SetVolume(0);
    source->Play();
    // Fades run on real time, as the sound does: music still comes and goes while the game
    // is paused.
    engine::Tweens::Kill(*source);
    // Without the kill, a fade-out left on a source that StopSound had ended early would carry on
    // and stop the new piece when it finished.
    source->FadeTo(asset->volume * volume, c_musicFadeSeconds).SetUnscaled();
    m_currentMusic = source;
    return source;
}

void SoundManager::StopMusic()
{
    engine::AudioSource* music = m_currentMusic.Get();
    if (!music)
        return;
    // Cleared at the start of the fade, not at its end, so a second call finds no current music
    // and does not restart the fade.
    m_currentMusic.Reset();
    engine::Tweens::Kill(*music);
    // The fade dies with its source, so the callback never finds it gone.
    music->FadeTo(0, c_musicFadeSeconds).SetUnscaled().OnComplete([music] { music->Stop(); });
}

void SoundManager::SyncSound()
{
    SetSoundActive(SaveManager::GetSoundEnabled());
}

void SoundManager::SyncMusic()
{
    SetMusicActive(SaveManager::GetMusicEnabled());
}

void SoundManager::SetSoundActive(bool active)
{
    if (m_mixer)
        m_mixer->SetFloat("EffectsVolume", active ? 0 : c_volumeMinValue);
}

// Changes only the mixer parameter: the music source keeps running at -80, so switching music back
// on picks the piece up where it has got to, not at its beginning.
void SoundManager::SetMusicActive(bool active)
{
    if (m_mixer)
        m_mixer->SetFloat("MusicVolume", active ? 0 : c_volumeMinValue);
}

void SoundManager::StopSound(std::string_view id)
{
    for (engine::AudioSource* source : SourcesOf(id)) {
        // A paused copy is stopped too, so that resuming cannot bring it back.
        if (source->IsPlaying() || source->IsPaused())
            source->Stop();
        std::erase(m_pausedSounds, engine::Weak<engine::AudioSource>(source));
    }
}

void SoundManager::PauseSound(std::string_view id)
{
    for (engine::AudioSource* source : SourcesOf(id))
        if (source->IsPlaying()) {
            source->Pause();
            // Only sources that were playing are recorded, which lets ResumeSound tell them from
            // idle ones.
            m_pausedSounds.emplace_back(source);
        }
}

void SoundManager::ResumeSound(std::string_view id)
{
    for (engine::AudioSource* source : SourcesOf(id)) {
        const engine::Weak<engine::AudioSource> handle(source);
        if (std::find(m_pausedSounds.begin(), m_pausedSounds.end(), handle) == m_pausedSounds.end())
            continue;
        // A source that PlaySound has taken since the pause is playing already; it only loses its
        // paused mark.
        if (!source->IsPlaying())
            source->UnPause();
        std::erase(m_pausedSounds, handle);
    }
}

void SoundManager::PauseGroup(std::string_view groupId)
{
    for (const SoundAsset& asset : m_soundList)
        if (asset.soundGroup == groupId)
            PauseSound(asset.id);
}

void SoundManager::ResumeGroup(std::string_view groupId)
{
    for (const SoundAsset& asset : m_soundList)
        if (asset.soundGroup == groupId)
            ResumeSound(asset.id);
}

std::optional<std::string> SoundManager::GroupParameter(std::string_view groupId) const
{
    // Past this check m_mixer is not null, which the callers rely on when they use it after
    // getting a parameter name.
    if (!GetGroupByID(groupId) || !m_mixer) {
        engine::Log::Error("sound group {} is not registered", groupId);
        return std::nullopt;
    }
    // The group "Music" gives "VolumeMusic", a different parameter from the "MusicVolume" that
    // SetMusicActive writes, so the group volume and the player's switch do not overwrite each
    // other.
    return fmt::format(c_volumeParameterString, groupId);
}

void SoundManager::SetGroupVolume(std::string_view groupId, float volume)
{
    // The scale is linear and not clamped: 1 gives 0, 0.5 gives 0.5 * 80 - 80 = -40, and 0 gives
    // -80.
    if (const auto parameter = GroupParameter(groupId))
        m_mixer->SetFloat(*parameter, ConvertVolumeToAttenuation(volume));
}

void SoundManager::ResetGroupVolume(std::string_view groupId)
{
    if (const auto parameter = GroupParameter(groupId))
        m_mixer->ClearFloat(*parameter);
}

float SoundManager::GetGroupVolume(std::string_view groupId) const
{
    const auto parameter = GroupParameter(groupId);
    if (!parameter)
        return 1;
    // A parameter without a value counts as 0, which converts to 0 / 80 + 1 = 1, the same answer
    // as for an unregistered group.
    return ConvertAttenuationToVolume(m_mixer->GetFloat(*parameter).value_or(0));
}

} // namespace morsel
