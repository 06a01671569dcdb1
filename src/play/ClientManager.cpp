#include "play/ClientManager.h"

#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"

namespace morsel {

bool ClientManager::Load()
{
    const auto file = ContentFile::Read<ClientsJSON>();
    if (!file)
        return false;
    for (const ClientJSON& client : file->Clients)
        m_clientDatas.push_back(std::make_shared<const ClientData>(client));
    return true;
}

std::shared_ptr<const ClientData> ClientManager::GetClient(std::string_view id) const
{
    for (const auto& client : m_clientDatas)
        if (client->Id == id)
            return client;
    return nullptr;
}

} // namespace morsel
