#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {

// Tweens, pauses and callbacks laid out on one timeline, run as one tween. A tween
// added here belongs to the sequence: add it right after making it, with its
// settings made. The sequence dies when any of its tweens' targets dies. Its own
// ease is not used: each tween keeps its own.
class Sequence final : public Tween
{
public:
    explicit Sequence(float duration = 0) : Tween(duration) { SetDefaultEase(Ease::Linear); }

    // After everything so far.
    Sequence& Append(Tween& tween);
    // At the start of the tween added last.
    Sequence& Join(Tween& tween);
    // At a time from the start of the sequence.
    Sequence& Insert(float seconds, Tween& tween);
    // Before everything, which moves later by its length.
    Sequence& Prepend(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

protected:
    void Render(int loop, double from, double to, bool fresh) override;
    void StartLoop(int loop) override;
    bool TargetsAlive() const override;
    void OnKilled() override;

private:
    struct Item
    {
        double start;
        Tween* tween; // or a callback
        std::function<void()> callback;
    };

    bool Adopts(Tween& tween);
    void Place(double start, Tween* tween, std::function<void()> callback);
    void Shift(double seconds);
    double End() const;

    std::vector<Item> m_items; // by start time, then by the order they came
    double m_lastStart = 0;
};

} // namespace engine
