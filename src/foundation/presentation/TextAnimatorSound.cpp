/*
 * Listens to the typewriter's character event and plays the clip at m_clipIndex when enough time
 * has passed, then picks the index for the next tick, so the choice is made one tick ahead.
 */
#include "foundation/presentation/TextAnimatorSound.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Typewriter.h"

namespace morsel {

// The subscription is not copied because its callback captures the other object; the copy makes
// its own in OnCreate.
TextAnimatorSound::TextAnimatorSound(const TextAnimatorSound& other)
    : Component(other), m_source(other.m_source), m_minSoundDelay(other.m_minSoundDelay),
      m_interruptPreviousSound(other.m_interruptPreviousSound), m_randomSequence(other.m_randomSequence),
      m_sounds(other.m_sounds)
{
}

void TextAnimatorSound::OnCreate()
{
    // Leaving before the subscription also keeps NextIndex from taking a remainder by zero when
    // the list is empty.
    engine::AudioSource* source = m_source.Get();
    if (!source || m_sounds.empty())
        return;
    source->SetPlayOnEnable(false);
    source->SetLoop(false);
    m_characterShown = GetObject().Require<engine::Typewriter>().OnCharacterShown.Subscribe(
        [this](int /*index*/, char32_t /*character*/) { CharacterShown(); });
    m_clipIndex = m_randomSequence ? NextIndex() : 0;
}

int TextAnimatorSound::NextIndex() const
{
    // A decoration: it draws from the effects stream, never from the game's.
    if (m_randomSequence)
        return engine::Random::Effects().Range(0, static_cast<int>(m_sounds.size()));
    return (m_clipIndex + 1) % static_cast<int>(m_sounds.size());
}

void TextAnimatorSound::CharacterShown()
{
    engine::AudioSource* source = m_source.Get();
    const double now = engine::Time::RealNow();
    // Characters that come too soon are skipped, not queued. The starting time of -1 lets a first
    // character at time 0 through, as 0 - (-1) = 1 exceeds the default 0.07.
    if (!source || now - m_latestTimePlayed <= m_minSoundDelay)
        return;
    const auto& clip = m_sounds[static_cast<std::size_t>(m_clipIndex)];
    if (m_interruptPreviousSound) {
        source->SetClip(clip);
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
    m_clipIndex = NextIndex();
    m_latestTimePlayed = now;
}

} // namespace morsel
