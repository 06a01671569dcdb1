#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotBase
{
    bool subscribed = true;
};
} // namespace detail

// Unsubscribes when dropped. Moving keeps the subscription; a copy (made when a
// component's object is copied) subscribes to nothing.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::SlotBase> slot) : m_slot(std::move(slot)) {}
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription& other)
    {
        if (this != &other)
            Reset();
        return *this;
    }
    Subscription(Subscription&& other) noexcept : m_slot(std::move(other.m_slot)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_slot = std::move(other.m_slot);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (auto slot = m_slot.lock())
            slot->subscribed = false;
        m_slot.reset();
    }
    bool IsSubscribed() const
    {
        auto slot = m_slot.lock();
        return slot && slot->subscribed;
    }

private:
    std::weak_ptr<detail::SlotBase> m_slot;
};

// A multicast event raised synchronously. Listeners may subscribe and unsubscribe
// while it is being raised: those added during a raise first hear the next one, and
// those removed are not called again. A listener may even destroy the event's owner
// (a panel closing itself at once): the raise then ends. A copy of an event has no
// listeners.
template <typename... Args> class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    // Assigns nothing, so assigning an event to itself is harmless too.
    Event& operator=(const Event&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~Event()
    {
        for (auto& slot : m_slots)
            slot->subscribed = false;
        if (m_destroyedDuringRaise)
            *m_destroyedDuringRaise = true;
    }

    [[nodiscard]] Subscription Subscribe(Listener listener)
    {
        Compact();
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        m_slots.push_back(slot);
        return Subscription(slot);
    }

    void Raise(Args... args)
    {
        // Set by the destructor; each raise of a nested chain passes it outwards.
        bool destroyed = false;
        bool* outer = std::exchange(m_destroyedDuringRaise, &destroyed);
        ++m_raising;
        const size_t count = m_slots.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = m_slots[i]; // keeps the listener alive while it runs
            if (slot->subscribed)
                slot->listener(args...);
            if (destroyed) {
                if (outer)
                    *outer = true;
                return;
            }
        }
        m_destroyedDuringRaise = outer;
        --m_raising;
        Compact();
    }

    bool HasListeners() const
    {
        for (const auto& slot : m_slots)
            if (slot->subscribed)
                return true;
        return false;
    }

private:
    struct Slot : detail::SlotBase
    {
        Listener listener;
    };

    void Compact()
    {
        if (m_raising == 0)
            std::erase_if(m_slots, [](const auto& slot) { return !slot->subscribed; });
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
    int m_raising = 0;
    bool* m_destroyedDuringRaise = nullptr;
};

} // namespace engine
