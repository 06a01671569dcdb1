/*
 * Shows a profile picture and carries a tap through to selection or purchase. Setup draws the cell
 * from its data, RefreshLock sets the lock marks from the player's collection and Refresh sets the
 * highlight from the selected profile, so neither state is stored here. OnButton picks the path:
 * an owned picture is selected at once, a priced one goes to Buy, which asks in a popup before it
 * spends.
 */
#include "screens/cells/ProfileCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/content/Localize.h"
#include "foundation/content/ProfileData.h"
#include "foundation/presentation/AddressableImage.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerInfo.h"
#include "screens/Feedback.h"
#include "screens/MessageContent.h"

#include <fmt/format.h>

namespace morsel {
namespace {

std::string Price(const ProfileData& profile)
{
    return fmt::format("{}{}", CurrencyTypeUtils::GetEmoji(profile.CurrencyType), profile.Cost);
}

} // namespace

void ProfileCell::OnCreate()
{
    engine::Object& object = GetObject();
    m_image = &object.Get<AddressableImage>("Mask/Image");
    m_selectionHighlight = &object.Get("Highlight");
    m_lockOverlay = &object.Get("Mask/LockOverlay");
    m_costText = &m_lockOverlay->Get<engine::Label>("Text");
    m_lockIcon = &object.Get("LockIcon");
    if (auto* button = object.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

void ProfileCell::Setup(std::shared_ptr<const ProfileData> profile)
{
    m_data = std::move(profile);
    // With no data the old picture stays on screen, but taps and refreshes do nothing.
    if (!m_data)
        return;
    m_image->Setup(m_data->Id, AddressableType::PROFILE);
    // No currency means no price: the lock shows a question mark, and OnButton won't offer the
    // picture for sale.
    m_costText->SetText(m_data->CurrencyType == CurrencyType::NONE ? std::string("?") : Price(*m_data));
    RefreshLock();
    Refresh();
}

void ProfileCell::RefreshLock()
{
    if (!m_data)
        return;
    const bool locked = !feedback::Player<PlayerCollection>().HasProfile(m_data->Id);
    m_lockOverlay->SetActive(locked);
    m_lockIcon->SetActive(locked);
}

void ProfileCell::Refresh()
{
    // Changes this cell alone; the one selected before needs its own Refresh to drop its
    // highlight.
    if (m_data)
        m_selectionHighlight->SetActive(m_data->Id == feedback::Player<PlayerInfo>().SelectedProfile());
}

void ProfileCell::OnButton()
{
    if (!m_data)
        return;
    auto& info = feedback::Player<PlayerInfo>();
    if (m_data->Id == info.SelectedProfile())
        return;
    // Ownership is checked before the price, so an owned picture is selected and not offered for
    // sale again.
    if (feedback::Player<PlayerCollection>().HasProfile(m_data->Id)) {
        info.SetProfile(m_data->Id);
        Refresh();
    } else if (m_data->CurrencyType != CurrencyType::NONE) {
        Buy();
    }
    feedback::Selection();
}

void ProfileCell::Buy()
{
    const std::string emoji(CurrencyTypeUtils::GetEmoji(m_data->CurrencyType));
    // The balance decides which popup opens; nothing is spent before the message's action runs.
    if (feedback::Player<PlayerCurrency>().CanUse(m_data->CurrencyType, m_data->Cost)) {
        feedback::OpenPopup("message",
                            MessageContent(Localize({"Profile.Picture.Buy", {Price(*m_data)}}), [this] {
                                // Asked again: the balance may have moved while the message was up.
                                auto& currency = feedback::Player<PlayerCurrency>();
                                if (!currency.CanUse(m_data->CurrencyType, m_data->Cost))
                                    return;
                                // A purchase is a negative addition: a cost of 50 adds -50. It
                                // comes after the check, and the picture is then added to the
                                // collection before it is selected.
                                currency.Add(m_data->CurrencyType, -m_data->Cost);
                                feedback::Player<PlayerCollection>().GetProfile(m_data->Id);
                                feedback::Player<PlayerInfo>().SetProfile(m_data->Id);
                                m_lockOverlay->SetActive(false);
                                m_lockIcon->SetActive(false);
                            }));
    } else if (m_data->CurrencyType == CurrencyType::DIAMOND) {
        feedback::OpenPopup("message", MessageContent(Localize({"Message.NotEnough.Shop", {emoji}}),
                                                      [] { feedback::OpenPopup("shop", false); }));
    } else {
        feedback::OpenPopup("message", Localize({"Message.NotEnough", {emoji}}));
    }
}

} // namespace morsel
