/*
 * Runs the life of a tween: delay, start, loops, completion and death. Advance adds frame time and
 * hands over to Seek, which finds the old and new places with Locate, calls Render for each loop
 * crossed and fires the callbacks in order. Finish and Die close the run, and a sequence drives
 * its children by position instead of by clock. User callbacks can kill the tween at any point, so
 * m_killed is checked again after them.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame that spans more loops than this (a tiny loop, a long frame) skips ahead.
constexpr int kMostLoopsPerStep = 64;
// Frame times and lengths are sums of floats: this close to an end counts as on it.
constexpr double kCloseEnough = 1e-5;

} // namespace

Tween::Tween(float duration) : m_duration(std::max(duration, 0.0f)) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease)
{
    m_ease = EaseShape{ease};
    return *this;
}

Tween& Tween::SetEase(Ease ease, float parameter, float period)
{
    m_ease = EaseShape{ease, parameter, period};
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    m_delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count means forever, and 0 counts as one loop.
    m_loops = loops < 0 ? kForever : std::max(loops, 1);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    m_relative = relative;
    return *this;
}

Tween& Tween::From()
{
    Log::Warning("This kind of tween cannot run from a value");
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled)
{
    m_unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLink(const Tracked& owner)
{
    m_link = Weak<const Tracked>(&owner);
    m_hasLink = true;
    return *this;
}

void Tween::SetTarget(const Tracked& target)
{
    m_target = Weak<const Tracked>(&target);
    m_hasTarget = true;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    m_onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    m_onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    m_onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    m_onKill = std::move(callback);
    return *this;
}

bool Tween::TargetsAlive() const
{
    // The flags tell a target that was never set from one that has gone. Both leave an empty
    // reference, but only the second ends the tween.
    return (!m_hasTarget || m_target) && (!m_hasLink || m_link);
}

bool Tween::IsLinkedTo(const Tracked& thing) const
{
    return (m_hasTarget && m_target.Get() == &thing) || (m_hasLink && m_link.Get() == &thing);
}

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops)
        return m_duration;
    const int loops = EffectiveLoops();
    return loops == kForever ? std::numeric_limits<float>::infinity()
                             : m_duration * static_cast<float>(loops);
}

float Tween::Elapsed(bool includeLoops) const
{
    const double time = std::max(m_position - m_delay, 0.0);
    if (includeLoops || m_duration <= 0)
        return static_cast<float>(time);
    return static_cast<float>(Locate(time).local);
}

float Tween::ElapsedPercentage(bool includeLoops) const
{
    if (m_position < m_delay)
        return 0;
    const double time = m_position - m_delay;
    // A tween without length has no fraction to give and would divide by zero, so it jumps from 0
    // to 1 on completion.
    if (m_duration <= 0)
        return m_completed ? 1.0f : 0.0f;
    // An endless tween has no total to measure against, so it reports its share of the current
    // loop.
    if (includeLoops && EffectiveLoops() != kForever)
        return static_cast<float>(std::min(time / Duration(true), 1.0));
    return static_cast<float>(Locate(time).local / m_duration);
}

double Tween::FullDuration(const Tween& tween)
{
    // The delay counts once, not per loop: a delay of 1 s and 3 loops of 2 s make 7 s.
    return tween.m_delay + static_cast<double>(tween.Duration(true));
}

float Tween::RawProgress(int loop, double local) const
{
    const float fraction =
        m_duration <= 0 ? 1.0f : static_cast<float>(std::clamp(local / m_duration, 0.0, 1.0));
    // A backward loop runs from 1 to 0 before the ease is applied, so it retraces the same curve.
    return IsBackwardLoop(loop) ? 1 - fraction : fraction;
}

float Tween::Progress(int loop, double local) const
{
    return Evaluate(m_ease, RawProgress(loop, local));
}

// Finds the loop and the time within it, taking the delay as already removed. With 3 loops of 2 s,
// time 5 is loop 2 at 1 s, and time 4 is the end of loop 1, not the start of loop 2.
Tween::Place Tween::Locate(double time) const
{
    const int loops = EffectiveLoops();
    // Without length all loops are over at once, so the place is in the last one. An endless tween
    // stays in loop 0.
    if (m_duration <= 0)
        return {loops == kForever ? 0 : loops - 1, 0};
    int loop = static_cast<int>(std::floor(time / m_duration));
    double local = time - loop * static_cast<double>(m_duration);
    // A time just short of a loop's end first becomes the start of the next, and the step below
    // turns it into the exact end. Rounding to either side thus gives the same place.
    if (m_duration - local < kCloseEnough) {
        ++loop;
        local = 0;
    }
    // A loop's end belongs to that loop, not to the start of the next.
    if (loop > 0 && local < kCloseEnough) {
        --loop;
        local = m_duration;
    }
    if (loops != kForever && loop >= loops) {
        loop = loops - 1;
        local = m_duration;
    }
    return {loop, local};
}

void Tween::Advance(float delta)
{
    m_clock += delta;
    Seek(m_clock);
}

// Moves to a position counted from the beginning of the delay and runs whatever lies between, in
// order: Begin, OnStart, each loop with its step callback, OnUpdate and completion.
void Tween::Seek(double position)
{
    if (m_killed)
        return;
    if (!TargetsAlive()) {
        KillSilently();
        return;
    }
    const double full = FullDuration(*this);
    // Also pulls back positions past the end, so a finished child that is sought again stands
    // still and returns below.
    if (full - position < kCloseEnough)
        position = full;
    const double previous = m_position;
    if (position == previous)
        return;
    m_position = position;
    if (position < m_delay)
        return;
    // m_begun outlasts a rewind while m_started does not: a replay keeps the start value read the
    // first time but fires OnStart again.
    if (!m_begun) {
        m_begun = true;
        Begin();
    }
    if (!m_started) {
        m_started = true;
        Fire(m_onStart);
        if (m_killed)
            return;
    }
    const double time = position - m_delay;
    if (position < previous) {
        // Backwards (a yoyo sequence): the state only, no callbacks.
        const Place place = Locate(time);
        Render(place.loop, place.local, place.local, false);
        return;
    }
    const bool fromStart = previous < m_delay;
    Place first = fromStart ? Place{0, 0} : Locate(previous - m_delay);
    const Place last = Locate(time);
    if (last.loop - first.loop > kMostLoopsPerStep) {
        // Only the last two loops are played. The count is raised as if the skipped ones had
        // finished, but their step callbacks do not run.
        first = {last.loop - 1, 0};
        m_completedLoops = std::max(m_completedLoops, first.loop);
    }
    // With loops of 1 s, a step from 0.8 to 2.5 renders 0.8 to 1, then 0 to 1, then 0 to 0.5, and
    // fires two step callbacks.
    for (int loop = first.loop; loop <= last.loop; ++loop) {
        const bool fresh = loop != first.loop || fromStart;
        if (fresh && loop > 0)
            StartLoop(loop);
        const double from = fresh ? 0 : first.local;
        const double to = loop == last.loop ? last.local : m_duration;
        Render(loop, from, to, fresh);
        if (m_killed)
            return;
        // A step that stopped exactly on a loop's end starts the next one in that same loop. The
        // count keeps its step callback from firing twice.
        if (to >= m_duration && m_completedLoops <= loop) {
            m_completedLoops = loop + 1;
            Fire(m_onStepComplete);
            if (m_killed)
                return;
        }
    }
    Fire(m_onUpdate);
    if (m_killed)
        return;
    const int loops = EffectiveLoops();
    if (!m_completed && loops != kForever && m_completedLoops >= loops)
        Finish();
}

void Tween::Finish()
{
    // Set before the callback, so that a call to Complete from inside it returns at once.
    m_completed = true;
    Fire(m_onComplete);
    // A tween inside a sequence stays until the sequence goes: it may play again.
    if (!m_parent && !m_killed)
        Die(true);
}

void Tween::Complete()
{
    if (m_killed || m_completed)
        return;
    if (m_parent) {
        Log::Warning("A tween inside a sequence completes with its sequence");
        return;
    }
    const int loops = EffectiveLoops();
    // An endless tween completes at the end of the loop it is in: with 2 loops done and 1.5 s
    // each, at 4.5 s after the delay.
    const double end = loops == kForever ? m_delay + static_cast<double>(m_completedLoops + 1) * m_duration
                                         : FullDuration(*this);
    if (m_position < end)
        Seek(end);
    // Seek finishes a tween with a set number of loops by itself, but never an endless one.
    if (!m_killed && !m_completed)
        Finish();
}

void Tween::Kill(bool complete)
{
    if (m_killed)
        return;
    if (complete)
        Complete();
    // Complete may have killed the tween already, or refused because it belongs to a sequence.
    if (!m_killed)
        Die(true);
}

void Tween::Die(bool notify)
{
    if (m_killed)
        return;
    // Set before anything else runs, so that an OnKill callback which kills again does nothing.
    m_killed = true;
    // A child stays unreleasable even when dead, because its sequence still points to it. Release
    // lifts this.
    m_releasable = m_parent == nullptr;
    if (notify && TargetsAlive())
        Fire(m_onKill);
    OnKilled();
    MarkDead();
}

void Tween::Fire(const std::function<void()>& callback)
{
    if (!callback || !TargetsAlive())
        return;
    callback();
    // A callback may destroy the target at once; a long frame must not go on to
    // write its later loops into it.
    if (!TargetsAlive())
        KillSilently();
}

void Tween::Rewind(Tween& child)
{
    // Lies before any delay, which is never negative, so the next Seek past the delay counts as a
    // fresh start.
    child.m_position = -1;
    child.m_completedLoops = 0;
    child.m_started = false;
    child.m_completed = false;
}

void Tween::Adopt(Tween& child, Sequence& parent)
{
    child.m_parent = &parent;
}

void Tween::Release(Tween& child)
{
    child.Die(false);
    // Set here in any case, since Die returns early for a child that is already dead.
    child.m_releasable = true;
}

} // namespace engine
