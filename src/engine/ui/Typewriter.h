#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

#include <string>

namespace engine {

class Label;

// Reveals the text of the label on the same object character by character, on real
// time, so it keeps going while the game's time scale is 0.
class Typewriter : public Component
{
public:
    Typewriter() = default;
    Typewriter(const Typewriter& other) : Component(other), m_rate(other.m_rate) {}

    float CharactersPerSecond() const { return m_rate; }
    void SetCharactersPerSecond(float rate) { m_rate = rate > 0 ? rate : 1; }

    // Sets the label's text and reveals it from nothing.
    void Play(std::string text);
    // Reveals the label's current text again from nothing.
    void Restart();
    // Shows the whole text at once; the finished event follows.
    void SkipToEnd();
    bool IsRevealing() const { return m_revealing; }
    int ShownCharacters() const { return m_shown; }

    // Each revealed character, with its index (0 for an inline sprite's code).
    Event<int, char32_t> OnCharacterShown;
    Event<> OnFinished;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Finish();

    float m_rate = 30;
    Weak<Label> m_label;
    double m_elapsed = 0;
    int m_shown = 0;
    bool m_revealing = false;
};

} // namespace engine
