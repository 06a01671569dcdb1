#pragma once

#include "engine/core/Weak.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;
class RoutineState;

// Something a routine can wait for: a tween, another routine. A wait on it ends
// when it is done or when it has died (a killed tween, a stopped routine).
class Completable : public Tracked
{
public:
    virtual bool IsDone() const = 0;
};

// Waits a routine can take. A wait of 0 seconds still resumes on a later frame.
struct NextFrame
{
};
struct WaitSeconds // scaled game time
{
    float seconds = 0;
};
struct WaitRealSeconds // unscaled time
{
    float seconds = 0;
};
struct EndOfFrame // after this frame has been drawn
{
};
struct WaitUntil // checked once per frame
{
    std::function<bool()> condition;
};

// What a suspended routine is waiting for; kept by the routine's root state.
struct RoutineWait
{
    enum class Kind
    {
        None,
        NextFrame,
        Seconds,
        RealSeconds,
        EndOfFrame,
        Until,
        Completion,
    };
    Kind kind = Kind::None;
    std::uint64_t frame = 0;
    double until = 0;
    std::function<bool()> condition;
    Weak<Completable> target;
};

// A routine: a coroutine started by a component, which owns it. It runs up to its
// first wait inside the call that starts it. Take arguments by value; never write
// one as a capturing lambda. Awaiting another Routine runs it as a part of this one.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(m_handle, {}); }
    Handle Get() const { return m_handle; }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

private:
    void Destroy()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {

struct WaitAwaiter
{
    RoutineState* root;
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
};

struct ChildAwaiter
{
    Routine child;
    RoutineState* root;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() const noexcept {}
};

} // namespace detail

struct Routine::promise_type
{
    RoutineState* root = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    detail::WaitAwaiter await_transform(NextFrame);
    detail::WaitAwaiter await_transform(WaitSeconds wait);
    detail::WaitAwaiter await_transform(WaitRealSeconds wait);
    detail::WaitAwaiter await_transform(EndOfFrame);
    detail::WaitAwaiter await_transform(WaitUntil wait);
    detail::WaitAwaiter await_transform(Completable& target);
    template <typename T>
    requires std::is_base_of_v<Completable, T> detail::WaitAwaiter await_transform(const Weak<T>& target)
    {
        return AwaitCompletion(Weak<Completable>(target.Get()));
    }
    detail::ChildAwaiter await_transform(Routine child) { return {std::move(child), root}; }

private:
    detail::WaitAwaiter AwaitCompletion(Weak<Completable> target);
};

// The running state of one started routine; awaitable through a RoutineHandle.
class RoutineState final : public Completable
{
public:
    RoutineState(Component& owner, Routine::Handle frame, bool keepWhenInactive);
    ~RoutineState() override;

    bool IsDone() const override { return m_finished || m_stopped; }
    Component* Owner() const { return m_owner.Get(); }
    bool KeepsRunningWhenInactive() const { return m_keepWhenInactive; }

    // Runs until the next wait. Frees the coroutine once it has finished or was stopped.
    void Resume();
    // Ends the routine at its current wait; from inside itself, at its next one.
    void Stop();
    bool IsReady(std::uint64_t frame, double time, double realTime, bool endOfFrame) const;

private:
    friend struct detail::WaitAwaiter;
    friend struct Routine::promise_type;
    void Free();

    Weak<Component> m_owner;
    Routine::Handle m_frame;
    std::coroutine_handle<> m_resumePoint;
    RoutineWait m_wait;
    bool m_keepWhenInactive = false;
    bool m_running = false;
    bool m_finished = false;
    bool m_stopped = false;
};

using RoutineHandle = Weak<RoutineState>;

} // namespace engine
