/*
 * Turns a client and the player's collection into a portrait that can be brought up to date
 * without being set up again. OnCreate looks up the child objects and must run before Setup, which
 * uses them unchecked. Setup keeps the client, chooses the picture and the outline, then calls
 * Refresh, which works out the rest from the collection. A tap opens the details and takes the
 * client off the list of new cards.
 */
#include "screens/cells/ClientProfileCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/content/ClientData.h"
#include "foundation/presentation/AddressableImage.h"
#include "progress/PlayerCollection.h"
#include "screens/Feedback.h"

#include <algorithm>

namespace morsel {
namespace {

constexpr glm::vec4 kShown{1, 1, 1, 1};
constexpr glm::vec4 kSilhouette{0, 0, 0, 1};

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void ClientProfileCell::OnCreate()
{
    engine::Object& object = GetObject();
    m_image = &object.Get<engine::Image>("ClientImage");
    m_addressableImage = &object.Get<AddressableImage>("ClientImage");
    m_unknownText = &object.Get("UnknownText");
    m_hasCardImage = &object.Get("HasCardImage");
    // Looked up with Find because this child is optional; each use checks the pointer first.
    m_notification = object.Find("Notification");
    m_outline = &object.Get<engine::Image>("Outline");
    if (auto* button = object.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

// A null client is kept but the look stays as it was, and Refresh and OnButton then do nothing.
void ClientProfileCell::Setup(std::shared_ptr<const ClientData> client, bool isBoss)
{
    m_client = std::move(client);
    if (!m_client)
        return;
    m_addressableImage->Setup(m_client->Id, AddressableType::CLIENT);
    // An ordinary client's outline is the same opaque black as the silhouette.
    m_outline->SetColor(isBoss ? m_bossColor : kSilhouette);
    Refresh();
}

void ClientProfileCell::Refresh()
{
    if (!m_client)
        return;
    const auto& collection = feedback::Player<PlayerCollection>();
    // One encounter is enough for colour. Owning the card is asked separately, so a met client can
    // still lack the card mark.
    const bool met = collection.GetEncounter(m_client->Id) > 0;
    m_image->SetColor(met ? kShown : kSilhouette);
    m_unknownText->SetActive(!met);
    m_hasCardImage->SetActive(collection.HasClientCard(m_client->Id));
    if (m_notification)
        m_notification->SetActive(Contains(collection.NewClientCards(), m_client->Id));
}

// The new mark goes from the list even when this cell shows none (a level card's cell).
void ClientProfileCell::OnButton()
{
    if (!m_client)
        return;
    feedback::OpenPopup("client_details", m_client);
    feedback::Selection();
    // Hidden here at once, since nothing in this method calls Refresh.
    if (m_notification)
        m_notification->SetActive(false);
    feedback::Player<PlayerCollection>().RemoveNewClientCard(m_client->Id);
}

} // namespace morsel
