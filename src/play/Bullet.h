#pragma once

#include "foundation/utils/Poolable.h"

#include <functional>

namespace engine {
class Object;
class RectTransform;
} // namespace engine

namespace morsel {

// The shot an attack fires at its target (pool "bullet"). Callers take it from the pool, put
// it under the attacker's attack cell with its transform reset, then send it.
//
// Children: "Trail", shown only while it flies.
class Bullet final : public Poolable
{
public:
    Bullet() = default;
    Bullet(const Bullet& other) : Poolable(other) {}

    // Flies over the current screen to the target's place on screen in 0.3 s, hopping when jump
    // is set; then runs the action (when given) and returns to the pool.
    void GoTo(const engine::RectTransform& target, bool jump, std::function<void()> completeAction = {});

    void OnCreate() override;
    void PoolRelease() override;

private:
    engine::Object* m_trailRenderer = nullptr;
};

} // namespace morsel
