/*
 * Lays out child tweens and callbacks on one sorted timeline and plays them as a single tween. The
 * building methods reduce to Adopts, which claims a child, and Place, which files it and lengthens
 * the duration. Tween::Seek then drives Render, which gives each child its own local time and runs
 * the callbacks that were passed. StartLoop rewinds the children before a later forward loop, and
 * OnKilled lets them go.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace engine {

bool Sequence::Adopts(Tween& tween)
{
    if (&tween == this || tween.IsInSequence() || IsDead(tween) || tween.Elapsed() > 0 ||
        tween.IsComplete()) {
        Log::Warning("A tween joins a sequence only once, before it has run");
        return false;
    }
    // An endless child would put the end of the timeline at infinity, and whatever is appended
    // next would start there.
    if (tween.Duration(true) == std::numeric_limits<float>::infinity()) {
        Log::Warning("A tween looping forever plays once inside a sequence");
        tween.SetLoops(1);
    }
    Adopt(tween, *this);
    return true;
}

void Sequence::Place(double start, Tween* tween, std::function<void()> callback)
{
    // upper_bound puts an item after those with the same start, so equal times play in the order
    // they were added.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), start,
                                     [](double time, const Item& item) { return time < item.start; });
    m_items.insert(at, Item{start, tween, std::move(callback)});
    // Callbacks leave m_lastStart alone: Join refers to the last tween, even when a callback was
    // added after it.
    if (tween)
        m_lastStart = start;
    // Takes the longer of both, since a pause added by AppendInterval is held only in the duration
    // and End() does not see it.
    SetDuration(static_cast<float>(std::max(static_cast<double>(Duration(false)), End())));
}

double Sequence::End() const
{
    double end = 0;
    for (const Item& item : m_items)
        end = std::max(end, item.start + (item.tween ? FullDuration(*item.tween) : 0.0));
    return end;
}

void Sequence::Shift(double seconds)
{
    for (Item& item : m_items)
        item.start += seconds;
    m_lastStart += seconds;
    SetDuration(Duration(false) + static_cast<float>(seconds));
}

Sequence& Sequence::Append(Tween& tween)
{
    if (Adopts(tween))
        Place(Duration(false), &tween, nullptr);
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    if (Adopts(tween))
        Place(m_lastStart, &tween, nullptr);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween& tween)
{
    if (Adopts(tween))
        Place(std::max(seconds, 0.0f), &tween, nullptr);
    return *this;
}

Sequence& Sequence::Prepend(Tween& tween)
{
    if (Adopts(tween)) {
        // Shifts first, so that the new tween stays at 0. A 2 s tween put before items at 0 and 1
        // moves them to 2 and 3.
        Shift(FullDuration(tween));
        Place(0, &tween, nullptr);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    SetDuration(Duration(false) + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    Shift(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    Place(Duration(false), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback)
{
    Place(m_lastStart, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback)
{
    Place(std::max(seconds, 0.0f), nullptr, std::move(callback));
    return *this;
}

void Sequence::Render(int loop, double from, double to, bool fresh)
{
    if (IsBackwardLoop(loop)) {
        // A yoyo loop plays the timeline backwards: states only, last item first.
        const double time = Duration(false) - to;
        for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
            if (item->tween && !IsDead(*item->tween))
                SeekChild(*item->tween, time - item->start);
        return;
    }
    // Starts are sums of float lengths: the end of a loop reaches whatever starts there.
    const double reach = to >= Duration(false) ? std::numeric_limits<double>::infinity() : to;
    for (const Item& item : m_items) {
        // Items are sorted by start, so all the following ones are later still.
        if (item.start > reach)
            break;
        if (item.tween) {
            if (IsDead(*item.tween))
                continue;
            if (!ChildTargetsAlive(*item.tween)) {
                KillSilently();
                return;
            }
            SeekChild(*item.tween, to - item.start);
        } else if (fresh ? item.start >= from : item.start > from) {
            item.callback();
        }
        // A callback may have killed this sequence, and the remaining items must not play.
        if (IsDead(*this))
            return;
    }
}

void Sequence::StartLoop(int loop)
{
    // A backward loop goes on from where the children stand, so they are not rewound.
    if (IsBackwardLoop(loop))
        return;
    for (Item& item : m_items)
        if (item.tween)
            Rewind(*item.tween);
}

// Seek asks this before each step, so one lost target among the children ends the whole sequence.
bool Sequence::TargetsAlive() const
{
    if (!Tween::TargetsAlive())
        return false;
    for (const Item& item : m_items)
        if (item.tween && !ChildTargetsAlive(*item.tween))
            return false;
    return true;
}

// The children end with the sequence, without their own OnKill callbacks.
void Sequence::OnKilled()
{
    for (Item& item : m_items)
        if (item.tween)
            Release(*item.tween);
}

} // namespace engine
