/*
 * Fills a popup with one client's data, masking it by what the player's collection holds.
 * Initialize looks up the children and notes the authored height, Open picks the client out of its
 * parameter, and Setup writes every field. The figures come from the static helpers, which combine
 * the client's base values with the player's modifiers and hard mode. Setup can run again for
 * another client, because it sets each text, colour, key and active state on every call.
 */
#include "screens/ClientDetailsView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "foundation/content/CardEffectsUtils.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/Constants.h"
#include "foundation/content/Localize.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/AddressableImage.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "screens/CloseButton.h"
#include "screens/Feedback.h"

#include <cmath>
#include <fmt/format.h>

namespace morsel {
namespace {

constexpr std::string_view kUnknown = "?";
constexpr float kInLevelShortening = 175;
constexpr glm::vec4 kShown{1, 1, 1, 1};
constexpr glm::vec4 kSilhouette{0, 0, 0, 1};

bool IsHardMode()
{
    const LevelManager* levels = LevelManager::Instance();
    return levels && levels->IsHardMode();
}

} // namespace

void ClientDetailsView::Initialize()
{
    engine::Object& popup = GetObject().Get("Popup");
    m_nameText = &popup.Get<engine::Label>("Name");
    m_profileImage = &popup.Get<engine::Image>("ClientProfile/Frame/ClientImage");
    m_addressableImage = &popup.Get<AddressableImage>("ClientProfile/Frame/ClientImage");
    m_unknownText = &popup.Get("ClientProfile/UnknownText");
    m_encountersText = &popup.Get<engine::Label>("InfoContainer/EncounterContainer/Value");
    m_locationText = &popup.Get<engine::Label>("LocationContainer/Value");
    m_hungerText = &popup.Get<engine::Label>("InfoContainer/HungerContainer/Value");
    m_descriptionText = &popup.Get<engine::Label>("DescriptionContainer/DescriptionContainer/Value");
    m_descriptionCaption =
        &popup.Get<engine::LocalizedLabel>("DescriptionContainer/DescriptionContainer/Caption");
    m_cardEffectText = &popup.Get<engine::Label>("DescriptionContainer/EffectContainer/Value");
    m_cardEffectContainer = &popup.Get("DescriptionContainer/EffectContainer").Rect();
    m_rectTransform = &popup.Rect();
    // Taken once, before Setup changes the height, so that it stays the authored value every later
    // opening starts from.
    m_initialHeight = m_rectTransform->Size().y;
    m_background =
        GetObject().Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundClose(); });
    m_closeClick = WireCloseButton(GetObject(), [this] { OnBackgroundClose(); });
}

void ClientDetailsView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    // The pointer form of any_cast gives null on another type instead of throwing, and it matches
    // the exact type: a std::shared_ptr<ClientData> without the const is not recognised. A null
    // client of either kind is skipped too.
    if (const auto* shared = std::any_cast<std::shared_ptr<const ClientData>>(&Parameters());
        shared && *shared)
        Setup(**shared);
    else if (const auto* pointer = std::any_cast<const ClientData*>(&Parameters()); pointer && *pointer)
        Setup(**pointer);
}

std::string ClientDetailsView::AttackCountdownText(int countdown, float cooldownModifier, bool hardMode)
{
    // The modifier is rounded to a whole number before the hard mode reduction is taken off. With
    // a countdown of 3 outside hard mode, a modifier of 2 gives "3(+2)" and one of 0 gives plain
    // "3".
    const int bonus = static_cast<int>(std::nearbyint(cooldownModifier)) -
                      (hardMode ? Constants::HARD_MODE_COOLDOWN_REDUCTION : 0);
    if (bonus > 0)
        return fmt::format("{}(+{})", countdown, bonus);
    // A negative bonus prints its own minus sign, so the format adds none.
    if (bonus < 0)
        return fmt::format("{}({})", countdown, bonus);
    return fmt::format("{}", countdown);
}

int ClientDetailsView::Hunger(float hunger, float reduction, bool hardMode)
{
    const float multiplier = hardMode ? Constants::HARD_MODE_HUNGER_MULTIPLIER : 1.0f;
    // The multiplier applies before the reduction, and the floor of 1 before the rounding. Outside
    // hard mode, hunger 10 with reduction 2.5 gives 7.5 and shows 8; hunger 2 with reduction 5
    // gives -3 and shows 1.
    return static_cast<int>(std::ceil(std::max(1.0f, hunger * multiplier - reduction)));
}

std::string ClientDetailsView::LocationText(const ClientData& client) const
{
    const LevelManager* levels = LevelManager::Instance();
    if (!levels)
        return std::string(kUnknown);
    const auto worlds = levels->GetWorldsWithClient(client);
    // Without the check for an empty list, a game with no worlds would compare 0 with 0 and answer
    // "Everywhere".
    if (!worlds.empty() && worlds.size() >= levels->Worlds().size())
        return Localize({"Everywhere", {}});
    std::string names;
    for (const auto& world : worlds) {
        if (!names.empty())
            names += ", ";
        names += world->Name;
    }
    return names.empty() ? std::string(kUnknown) : names;
}

void ClientDetailsView::Setup(const ClientData& client)
{
    const auto& collection = feedback::Player<PlayerCollection>();
    const int encounters = collection.GetEncounter(client.Id);
    // Decides the name, silhouette, hunger and description. The location and the encounter count
    // are shown regardless, and the card effect depends on owning the card instead.
    const bool unknown = encounters <= 0;
    const bool hard = IsHardMode();

    m_nameText->SetText(unknown ? std::string(kUnknown) : client.Name);
    m_addressableImage->Setup(client.Id, AddressableType::CLIENT);
    // Opaque black keeps only the outline of the picture; a known client needs white set again, as
    // the same image serves each client.
    m_profileImage->SetColor(unknown ? kSilhouette : kShown);
    m_unknownText->SetActive(unknown);
    m_encountersText->SetText(fmt::format("{}", encounters));
    m_locationText->SetText(LocationText(client));
    m_hungerText->SetText(
        unknown ? std::string(kUnknown)
                : fmt::format(
                      "{}", Hunger(client.Hunger, collection.GetModifier(CardEffect::REDUCE_HUNGER), hard)));

    // A client without attacks is described by its habits, which no "attack" caption fits; one not
    // met yet does not give away whether it attacks.
    const bool attacks = !unknown && !client.Effects.empty();
    m_descriptionCaption->SetKey(attacks ? "ClientDetails.Attack" : "ClientDetails.About");
    if (unknown) {
        m_descriptionText->SetText(std::string(kUnknown));
    } else {
        // The countdown text is the single argument of the description, and a client without a
        // description formats an empty string.
        const std::string countdown = AttackCountdownText(
            client.AttackCountdown, collection.GetModifier(CardEffect::INCREASE_COOLDOWN), hard);
        const engine::TextArgument argument(countdown);
        m_descriptionText->SetText(
            engine::FormatText(client.Description.value_or(std::string()), std::span(&argument, 1)));
    }
    m_cardEffectText->SetText(collection.HasClientCard(client.Id)
                                  ? CardEffectsUtils::GetDescription(client.CardEffect, client.CardValue)
                                  : std::string(kUnknown));

    const UIManager* views = UIManager::Instance();
    const bool inLevel = views && views->CurrentView() && views->CurrentView()->Id() == "game";
    // Computed from the authored height, not the current one, so repeated openings in a level do
    // not shrink the popup further. The 175 units go together with the effect container, which is
    // hidden in a level.
    m_rectTransform->SetHeight(inLevel ? m_initialHeight - kInLevelShortening : m_initialHeight);
    m_cardEffectContainer->GetObject().SetActive(!inLevel);
}

void ClientDetailsView::OnBackgroundClose()
{
    Close();
    feedback::Selection();
}

} // namespace morsel
