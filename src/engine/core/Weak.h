#pragma once

#include <memory>

namespace engine {

// Shared by a tracked thing and every weak handle to it; cleared when the thing dies.
struct LifeToken
{
    bool alive = true;
};

// Base of everything that weak handles may point to: objects, components, tweens.
// A copy is a new thing with a life of its own.
class Tracked
{
public:
    Tracked() : m_life(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) : m_life(std::make_shared<LifeToken>()) {}
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { m_life->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return m_life; }
    bool IsAlive() const { return m_life->alive; }

protected:
    // Called by owners just before destruction, so that handles read as null
    // while the derived destructors run.
    void MarkDead() { m_life->alive = false; }

private:
    std::shared_ptr<LifeToken> m_life;
};

// A handle to something that may die first: it reads as null afterwards.
template <typename T> class Weak
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : m_target(target), m_life(target ? target->Life() : nullptr) {}
    Weak(T& target) : Weak(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.Get()) {}

    T* Get() const { return m_life && m_life->alive ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Weak(); }

    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Weak& a, const T* b) { return a.Get() == b; }

private:
    T* m_target = nullptr;
    std::shared_ptr<LifeToken> m_life;
};

} // namespace engine
