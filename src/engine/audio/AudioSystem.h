#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Scene.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

// The scene's sound: the device (or silence when there is none), the mixer and the
// voices that play. Voices advance with the unscaled frame time.
class AudioSystem final : public SceneSystem, public Tracked
{
public:
    explicit AudioSystem(Scene& scene);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool HasDevice() const { return m_device != nullptr; }
    AudioMixer& Mixer() { return m_mixer; }
    std::size_t VoiceCount() const { return m_voices.size(); }

    // Source side.
    AudioVoice& StartVoice(AudioSource& owner, std::shared_ptr<AudioClip> clip, bool oneShot,
                           float volumeScale);
    void StopVoice(AudioVoice& voice);
    void SetPaused(AudioVoice& voice, bool paused);
    void StopVoicesOf(const AudioSource& owner);
    // Stops the device's mixing while the game cannot be seen, as a phone's game falls silent
    // in the background; the voices go on where they were once it wakes.
    void SetDeviceAsleep(bool asleep);

    void OnFrame(FramePhase phase) override;

private:
    struct Buffer
    {
        std::weak_ptr<AudioClip> clip;
        std::uint32_t name = 0;
    };

    void Advance(float seconds);
    void SyncDevice(AudioVoice& voice);
    void Attach(AudioVoice& voice);
    void Detach(AudioVoice& voice);
    std::uint32_t BufferOf(const std::shared_ptr<AudioClip>& clip);
    std::uint32_t TakeSource();
    bool StartStream(AudioVoice& voice, std::uint32_t source);
    // Decodes the voice's next piece into the buffer; false once its sound has ended.
    bool FillStreamBuffer(AudioVoice& voice, std::uint32_t buffer);
    void FeedStream(AudioVoice& voice);
    bool MakeCurrent() const;

    struct Device;

    Scene& m_scene;
    AudioMixer m_mixer;
    std::unique_ptr<Device> m_device; // none: silence
    bool m_asleep = false;
    std::vector<std::unique_ptr<AudioVoice>> m_voices;
    std::vector<std::uint32_t> m_freeSources;
    std::map<const AudioClip*, Buffer> m_buffers;
    std::vector<std::int16_t> m_streamPiece; // a streamed piece on its way to the device
};

} // namespace engine
