#pragma once

#include "foundation/content/ClientData.h"
#include "foundation/utils/Singleton.h"

#include <memory>
#include <string_view>
#include <vector>

namespace morsel {

// The client catalog, read once at start-up before the levels, which name their clients
// by id. The row of clients at the table during a level joins it with level play.
class ClientManager : public Singleton<ClientManager>
{
public:
    // Appends a record for each client of "Data/clients", in file order. False, with the
    // catalog left as it was and the reason logged, when the file cannot be used.
    bool Load();

    // The first catalog record with that id, or none.
    std::shared_ptr<const ClientData> GetClient(std::string_view id) const;
    const std::vector<std::shared_ptr<const ClientData>>& AllClients() const { return m_clientDatas; }

private:
    std::vector<std::shared_ptr<const ClientData>> m_clientDatas;
};

} // namespace morsel
