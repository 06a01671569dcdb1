#include "play/ClientManager.h"

#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/IngredientData.h"
#include "play/Client.h"
#include "play/ClientContainerCell.h"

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

engine::RoutineHandle ClientManager::Setup(engine::Object& container)
{
    return StartRoutine(SetupCoroutine(&container));
}

engine::Routine ClientManager::SetupCoroutine(engine::Weak<engine::Object> container)
{
    m_clientContainer = container;
    co_return;
}

void ClientManager::Clear()
{
    m_currentClients.clear();
    m_cells.clear();
}

engine::RoutineHandle ClientManager::RemoveAll()
{
    return StartRoutine(RemoveAllCoroutine());
}

engine::Routine ClientManager::RemoveAllCoroutine()
{
    co_return;
}

Client* ClientManager::CreateClient(bool /*waitOnFirstTurn*/, bool /*createCell*/)
{
    return nullptr;
}

Client* ClientManager::CreateBoss(bool /*waitOnFirstTurn*/, bool /*createCell*/)
{
    return nullptr;
}

engine::RoutineHandle ClientManager::ReplaceClient(Client& client)
{
    return StartRoutine(ReplaceClientCoroutine(&client));
}

engine::Routine ClientManager::ReplaceClientCoroutine(engine::Weak<Client> client)
{
    co_await RemoveClientCoroutine(client, false);
}

engine::Routine ClientManager::RemoveClientCoroutine(engine::Weak<Client> /*client*/, bool /*removeCell*/)
{
    co_return;
}

void ClientManager::RepositionClients() {}

std::vector<std::shared_ptr<const IngredientData>> ClientManager::GetRequestIngredients() const
{
    return {};
}

void ClientManager::ReduceCooldownAll(const Client* /*exception*/) {}
void ClientManager::IncreaseCooldownAll() {}
void ClientManager::ResetCooldownAll() {}
void ClientManager::ChangeRequestsAll(const Client* /*currentClient*/) {}

float ClientManager::GetCompletion() const
{
    return 0;
}

} // namespace morsel
