/*
 * Turns elapsed unscaled time into a number of characters due, and raises the label's visible
 * count to it one character at a time. Every reveal begins in Restart, and Finish ends it, by
 * running out of characters or by a skip.
 */
#include "engine/ui/Typewriter.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

namespace engine {

void Typewriter::OnCreate()
{
    m_label = GetObject().GetComponent<Label>();
}

void Typewriter::Play(std::string text)
{
    if (!m_label)
        m_label = GetObject().GetComponent<Label>();
    if (m_label)
        m_label->SetText(std::move(text));
    Restart();
}

void Typewriter::Restart()
{
    if (!m_label)
        m_label = GetObject().GetComponent<Label>();
    if (!m_label)
        return;
    m_elapsed = 0;
    m_shown = 0;
    m_revealing = true;
    m_label->SetVisibleCharacters(0);
    // An empty text finishes at once, so OnFinished can be raised before Play returns.
    if (m_label->CharacterCount() == 0)
        Finish();
}

void Typewriter::SkipToEnd()
{
    if (!m_revealing)
        return;
    if (m_label)
        m_shown = m_label->CharacterCount();
    Finish();
}

void Typewriter::Finish()
{
    m_revealing = false;
    if (m_label)
        m_label->SetVisibleCharacters(-1);
    OnFinished.Raise();
}

void Typewriter::OnUpdate()
{
    if (!m_revealing)
        return;
    // With the label gone, the reveal stops without a finished event.
    if (!m_label) {
        m_revealing = false;
        return;
    }
    m_elapsed += Scene::Current()->Clock().unscaledDeltaTime;
    const int count = m_label->CharacterCount();
    const int target = std::min(count, static_cast<int>(m_elapsed * m_rate));
    // A long frame may owe several characters: after 0.5 s at a rate of 30, 15 are due, and each
    // gets its own event. A listener may call SkipToEnd, so m_revealing is tested each time round
    // and again below, which keeps Finish from running twice.
    while (m_shown < target && m_revealing) {
        const int index = m_shown++;
        m_label->SetVisibleCharacters(m_shown);
        OnCharacterShown.Raise(index, m_label->CharacterAt(index));
    }
    if (m_revealing && m_shown >= count)
        Finish();
}

} // namespace engine
