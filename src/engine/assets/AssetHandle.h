#pragma once

#include "engine/assets/AssetOperation.h"

#include <memory>

namespace engine {

// A counted hold on what a load brings: while any handle to a picture is alive it
// stays loaded, and releasing the last frees it. A copy (made when a component's
// object is copied) holds nothing, as copies keep settings and not state.
class AssetHandle
{
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperation> operation) : m_operation(std::move(operation)) {}
    AssetHandle(const AssetHandle&) {}
    AssetHandle& operator=(const AssetHandle& other)
    {
        if (this != &other)
            Release();
        return *this;
    }
    AssetHandle(AssetHandle&&) noexcept = default;
    AssetHandle& operator=(AssetHandle&&) noexcept = default;

    bool IsValid() const { return m_operation != nullptr; }
    // Lets go of the load; its listeners are not called afterwards.
    void Release() { m_operation.reset(); }

    AssetOperation& operator*() const { return *m_operation; }
    AssetOperation* operator->() const { return m_operation.get(); }

private:
    std::shared_ptr<AssetOperation> m_operation;
};

} // namespace engine
