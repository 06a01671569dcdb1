#pragma once

#include "engine/core/Component.h"

#include <string>

namespace morsel {

// Base of every object the pool hands out. Copies of a template carry its pool id.
class Poolable : public engine::Component
{
public:
    Poolable() = default;
    explicit Poolable(std::string poolId) : m_poolId(std::move(poolId)) {}

    virtual const std::string& GetPoolId() const { return m_poolId; }
    void SetPoolId(std::string poolId) { m_poolId = std::move(poolId); }

    // Runs when the pool hands the object out, after it is active again.
    virtual void PoolInit() {}
    // Runs when the object comes back, before it is put away inactive.
    virtual void PoolRelease() {}

private:
    std::string m_poolId;
};

} // namespace morsel
