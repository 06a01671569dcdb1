#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/MinMax.h"
#include "foundation/utils/Poolable.h"

namespace engine {
class RectTransform;
class Tween;
} // namespace engine

namespace morsel {

// A pickup that pops out of a satisfied client, hops down, waits and shrinks away (pools
// "loot_card", "loot_coin", "loot_diamond").
class Loot final : public Poolable
{
public:
    Loot() = default;
    Loot(const Loot& other);

    // The motion the template may set; units of the parent, seconds.
    void SetJumpOffsetX(MinMaxFloat offset) { m_jumpOffsetX = offset; }
    void SetJumpOffsetY(MinMaxFloat offset) { m_jumpOffsetY = offset; }
    void SetJumpPower(float power) { m_jumpPower = power; }
    void SetJumpDuration(MinMaxFloat seconds) { m_jumpDuration = seconds; }
    void SetJumpDelay(MinMaxFloat seconds) { m_jumpDelay = seconds; }
    void SetWaitDuration(float seconds) { m_waitDuration = seconds; }

    // Plays the flight from where it stands; it returns to its pool at the end.
    void Animate();

    void OnCreate() override;
    // A pickup put away mid-flight ends its flight, which would otherwise put it away again
    // once it has been handed out anew.
    void PoolRelease() override;

private:
    MinMaxFloat m_jumpOffsetX{-20, 20};
    MinMaxFloat m_jumpOffsetY{-15, -25};
    float m_jumpPower = 10;
    MinMaxFloat m_jumpDuration{0.15f, 0.2f};
    MinMaxFloat m_jumpDelay{0, 0.2f};
    float m_waitDuration = 1;
    engine::RectTransform* m_rectTransform = nullptr;
    engine::Weak<engine::Tween> m_flight;
};

} // namespace morsel
