/*
 * Suspends and resumes coroutines according to what they wait for. Each co_await of a wait builds
 * a RoutineWait, which is stored in the root RoutineState along with the handle to continue. The
 * state's user asks IsReady and calls Resume when it holds. Nested routines share that root and
 * hand control back through their continuation.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {
namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    // The handle may belong to a nested routine, so Resume goes straight to the innermost frame
    // without passing through its parents.
    root->m_wait = std::move(wait);
    root->m_resumePoint = handle;
}

std::coroutine_handle<> ChildAwaiter::await_suspend(std::coroutine_handle<> parent)
{
    // The awaiter keeps owning the child's frame, so it is freed with the awaiter.
    auto& promise = child.Get().promise();
    // The root must be set before the child runs, because the child's own waits are stored there.
    // Returning the handle starts the child at once.
    promise.root = root;
    promise.continuation = parent;
    return child.Get();
}

} // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept
{
    auto& promise = handle.promise();
    // A nested routine continues its parent; the outermost one has no continuation and marks the
    // root finished.
    if (promise.continuation)
        return promise.continuation;
    if (promise.root)
        promise.root->m_finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception()
{
    Log::Error("a routine threw an exception");
    std::terminate();
}

namespace {
RoutineWait MakeWait(RoutineWait::Kind kind)
{
    RoutineWait wait;
    wait.kind = kind;
    // Timed waits compare against this frame, so a wait of 0 seconds begun in frame 10 is ready in
    // frame 11 at the earliest.
    wait.frame = Time::FrameCount();
    return wait;
}
} // namespace

detail::WaitAwaiter Routine::promise_type::await_transform(NextFrame)
{
    return {root, MakeWait(RoutineWait::Kind::NextFrame)};
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait)
{
    auto result = MakeWait(RoutineWait::Kind::Seconds);
    result.until = Time::Now() + wait.seconds;
    return {root, std::move(result)};
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds wait)
{
    auto result = MakeWait(RoutineWait::Kind::RealSeconds);
    result.until = Time::RealNow() + wait.seconds;
    return {root, std::move(result)};
}

detail::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame)
{
    return {root, MakeWait(RoutineWait::Kind::EndOfFrame)};
}

detail::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait)
{
    auto result = MakeWait(RoutineWait::Kind::Until);
    result.condition = std::move(wait.condition);
    return {root, std::move(result)};
}

detail::WaitAwaiter Routine::promise_type::await_transform(Completable& target)
{
    return AwaitCompletion(Weak<Completable>(&target));
}

detail::WaitAwaiter Routine::promise_type::AwaitCompletion(Weak<Completable> target)
{
    auto result = MakeWait(RoutineWait::Kind::Completion);
    result.target = std::move(target);
    return {root, std::move(result)};
}

RoutineState::RoutineState(Component& owner, Routine::Handle frame, bool keepWhenInactive)
    : m_owner(&owner), m_frame(frame), m_resumePoint(frame), m_keepWhenInactive(keepWhenInactive)
{
    // The frame keeps this pointer, so the state must stay at the same address while the frame
    // lives.
    m_frame.promise().root = this;
}

RoutineState::~RoutineState()
{
    MarkDead();
    Free();
}

void RoutineState::Resume()
{
    if (IsDone() || m_running)
        return;
    // Cleared before resuming, since the coroutine stores its next wait while it runs.
    m_wait = {};
    m_running = true;
    m_resumePoint.resume();
    m_running = false;
    if (IsDone())
        Free();
}

void RoutineState::Stop()
{
    m_stopped = true;
    // A running frame must not be destroyed, so a routine stopping itself just sets the flag here.
    if (!m_running)
        Free();
}

void RoutineState::Free()
{
    MarkDead(); // handles read as null from now on
    if (m_frame)
        m_frame.destroy();
    // Emptied so that a second call, such as from the destructor after Stop, does not destroy the
    // frame again.
    m_frame = {};
    m_resumePoint = {};
}

bool RoutineState::IsReady(std::uint64_t frame, double time, double realTime, bool endOfFrame) const
{
    using Kind = RoutineWait::Kind;
    if (IsDone() || m_running)
        return false;
    if (endOfFrame)
        return m_wait.kind == Kind::EndOfFrame;
    switch (m_wait.kind) {
    case Kind::None:
    case Kind::EndOfFrame:
        return false;
    case Kind::NextFrame:
        return frame > m_wait.frame;
    case Kind::Seconds:
        return frame > m_wait.frame && time >= m_wait.until;
    case Kind::RealSeconds:
        return frame > m_wait.frame && realTime >= m_wait.until;
    case Kind::Until:
        // The condition has no frame test, so it can hold in the frame the wait began.
        return m_wait.condition();
    case Kind::Completion: {
        const Completable* target = m_wait.target.Get();
        // A target that no longer exists counts as done, or the routine would wait forever.
        return target == nullptr || target->IsDone();
    }
    }
    return false;
}

} // namespace engine
