#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

#include <memory>
#include <vector>

namespace morsel {

// Ticks while the typewriter on its object reveals text: a clip of its list on each shown
// character, at most once every minimum delay of real time. Silent without a source or clips.
class TextAnimatorSound : public engine::Component
{
public:
    TextAnimatorSound() = default;
    TextAnimatorSound(const TextAnimatorSound& other);

    void SetSource(engine::AudioSource* source) { m_source = source; }
    void SetMinSoundDelay(float seconds) { m_minSoundDelay = seconds; }
    // Cut the tick before off, or play over it.
    void SetInterruptPreviousSound(bool interrupt) { m_interruptPreviousSound = interrupt; }
    // Clips in random order, or in list order.
    void SetRandomSequence(bool random) { m_randomSequence = random; }
    void SetSounds(std::vector<std::shared_ptr<engine::AudioClip>> sounds) { m_sounds = std::move(sounds); }

    void OnCreate() override;

private:
    void CharacterShown();
    int NextIndex() const;

    engine::Weak<engine::AudioSource> m_source;
    float m_minSoundDelay = 0.07f;
    bool m_interruptPreviousSound = true;
    bool m_randomSequence = false;
    std::vector<std::shared_ptr<engine::AudioClip>> m_sounds;
    double m_latestTimePlayed = -1;
    int m_clipIndex = 0;
    engine::Subscription m_characterShown;
};

} // namespace morsel
