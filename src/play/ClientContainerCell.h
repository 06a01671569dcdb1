#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/Poolable.h"

namespace morsel {

class Client;

// One slot of the client row (pool "client_container_cell"): it holds at most one client and
// makes it fill its height.
class ClientContainerCell final : public Poolable
{
public:
    ClientContainerCell() = default;
    ClientContainerCell(const ClientContainerCell& other) : Poolable(other) {}

    // Takes the client under the slot, keeping its place on screen; animated, it slides in.
    void SetClient(Client& client, bool animated);
    // Forgets the client without touching it.
    void RemoveClient();
    // No client, or its object is gone.
    bool IsEmpty() const { return !m_client; }
    Client* GetClient() const { return m_client.Get(); }

    void PoolRelease() override;

private:
    engine::Weak<Client> m_client;
};

} // namespace morsel
