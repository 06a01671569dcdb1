#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <limits>

namespace engine {

class Sequence;
class TweenSystem;

enum class LoopType
{
    Restart,     // every loop from the start
    Yoyo,        // every other loop backwards
    Incremental, // every loop goes on from where the last one ended
};

// A value changing over time, run by the scene's TweenSystem. Made through the
// Tweens shortcuts or a TweenSystem, set up by chained calls, then left to run:
//
//     co_await Tweens::ScaleTo(Rect(), 1.2f, 0.2f).SetEase(Ease::OutBack);
//
// It dies with its target (and with whatever it is linked to), silently: no
// callback runs after that. A finished or killed tween reads null through a
// Weak<Tween>, and a routine waiting on it resumes. Keep one across frames only
// as a Weak<Tween>: the system frees it once it is dead.
class Tween : public Completable
{
public:
    static constexpr int kForever = -1;

    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    bool IsDone() const override { return m_completed || m_killed; }

    // Settings: make them before the tween first runs, and before it joins a sequence.
    Tween& SetEase(Ease ease);
    // parameter: overshoot of back eases, amplitude of elastic ones, swings of flashes.
    Tween& SetEase(Ease ease, float parameter, float period = -1);
    // Seconds before the first loop.
    Tween& SetDelay(float seconds);
    // Number of loops, or kForever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value counts from the start value.
    Tween& SetRelative(bool relative = true);
    // Goes from the given value to the present one instead, and takes the given value
    // now. Call it after SetRelative when both are wanted.
    virtual Tween& From();
    // Runs on the real frame time, so it plays while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    // Dies also with this, for callbacks that reach into it.
    Tween& SetLink(const Tracked& owner);

    Tween& OnStart(std::function<void()> callback);        // when the first loop starts
    Tween& OnUpdate(std::function<void()> callback);       // after every step
    Tween& OnStepComplete(std::function<void()> callback); // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);     // at the end of the last loop
    Tween& OnKill(std::function<void()> callback);         // when killed or finished

    // Stops it; with complete, it first jumps to its end and completes.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current loop when it loops forever) and completes.
    void Complete();
    void Pause() { m_paused = true; }
    void Play() { m_paused = false; }

    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return !m_killed && !m_paused && !m_completed; }
    bool IsComplete() const { return m_completed; }
    bool IsInSequence() const { return m_parent != nullptr; }
    // Seconds of one loop, or of every loop (infinity when forever), without the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1 through the whole tween, or through the current loop.
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const { return m_completedLoops; }
    bool IsLinkedTo(const Tracked& thing) const;

protected:
    explicit Tween(float duration);

    // Reads start values, when the tween is first reached.
    virtual void Begin() {}
    // Shows the state at local time `to` of a loop; a sequence also plays what lies
    // between `from` and `to` (from the loop's start when fresh).
    virtual void Render(int loop, double from, double to, bool fresh) = 0;
    // Called when a loop after the first starts.
    virtual void StartLoop(int /*loop*/) {}
    virtual bool TargetsAlive() const;
    virtual void OnKilled() {}

    // Eased progress 0..1 through a loop at a local time, yoyo loops reversed.
    float Progress(int loop, double local) const;
    float RawProgress(int loop, double local) const;
    bool IsBackwardLoop(int loop) const { return m_loopType == LoopType::Yoyo && loop % 2 == 1; }
    LoopType Loops() const { return m_loopType; }
    void SetDuration(float seconds) { m_duration = seconds; }
    void SetTarget(const Tracked& target);
    bool IsRelative() const { return m_relative; }
    void ClearRelative() { m_relative = false; }
    void SetDefaultEase(Ease ease) { m_ease.ease = ease; }
    // Jumps to a place on the whole timeline (delay and loops included).
    void Seek(double position);
    // For sequences: makes a child play again from its start.
    static void Rewind(Tween& child);
    static double FullDuration(const Tween& tween);
    static void Adopt(Tween& child, Sequence& parent);
    // Kills a child along with its sequence and lets the system free it.
    static void Release(Tween& child);
    static bool IsDead(const Tween& tween) { return tween.m_killed; }
    static void SeekChild(Tween& child, double position) { child.Seek(position); }
    static bool ChildTargetsAlive(const Tween& child) { return child.TargetsAlive(); }
    // Dies without a callback, for a target that went.
    void KillSilently() { Die(false); }

private:
    friend class TweenSystem;

    struct Place
    {
        int loop;
        double local;
    };
    Place Locate(double time) const;
    int EffectiveLoops() const { return m_duration <= 0 ? 1 : m_loops; }
    void Advance(float delta);
    void Finish();
    void Die(bool notify);
    void Fire(const std::function<void()>& callback);

    float m_duration;
    float m_delay = 0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    EaseShape m_ease;
    double m_clock = 0;     // time run, for a tween outside a sequence
    double m_position = -1; // on the whole timeline; below 0 before the first step
    int m_completedLoops = 0;
    bool m_begun = false;
    bool m_started = false;
    bool m_completed = false;
    bool m_killed = false;
    bool m_releasable = false; // dead, and no sequence refers to it any more
    bool m_paused = false;
    bool m_relative = false;
    bool m_unscaled = false;
    Weak<const Tracked> m_target;
    Weak<const Tracked> m_link;
    bool m_hasTarget = false;
    bool m_hasLink = false;
    Sequence* m_parent = nullptr;
    std::function<void()> m_onStart, m_onUpdate, m_onStepComplete, m_onComplete, m_onKill;
};

} // namespace engine
