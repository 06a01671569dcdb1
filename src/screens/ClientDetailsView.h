#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Label;
class LocalizedLabel;
class Object;
class RectTransform;
} // namespace engine

namespace morsel {

struct ClientData;
class AddressableImage;

// The "client_details" popup: what the player knows of one client, with its hunger and
// countdown as they apply to the player. What was never met stays behind "?". Opened with a
// std::shared_ptr<const ClientData> or a const ClientData*; anything else keeps what it showed.
//
// Children: "Popup" with "Name", "ClientProfile/Frame/ClientImage" (image and addressable image),
// "ClientProfile/UnknownText", "InfoContainer/EncounterContainer/Value",
// "InfoContainer/HungerContainer/Value", "LocationContainer/Value",
// "DescriptionContainer/DescriptionContainer/Value", "DescriptionContainer/EffectContainer"
// with "Value"; "Background" (the button that closes).
class ClientDetailsView final : public UIView
{
public:
    ClientDetailsView() = default;
    ClientDetailsView(const ClientDetailsView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;

    void Setup(const ClientData& client);
    void OnBackgroundClose();

    // The countdown with the player's cooldown bonus: "3", "3(+2)" or "3(-1)".
    static std::string AttackCountdownText(int countdown, float cooldownModifier, bool hardMode);
    // The hunger the player meets: at least 1, rounded up.
    static int Hunger(float hunger, float reduction, bool hardMode);

private:
    std::string LocationText(const ClientData& client) const;

    engine::Label* m_nameText = nullptr;
    engine::Image* m_profileImage = nullptr;
    AddressableImage* m_addressableImage = nullptr;
    engine::Object* m_unknownText = nullptr;
    engine::Label* m_encountersText = nullptr;
    engine::Label* m_locationText = nullptr;
    engine::Label* m_hungerText = nullptr;
    engine::Label* m_descriptionText = nullptr;
    engine::LocalizedLabel* m_descriptionCaption = nullptr;
    engine::Label* m_cardEffectText = nullptr;
    engine::RectTransform* m_cardEffectContainer = nullptr;
    engine::RectTransform* m_rectTransform = nullptr;
    float m_initialHeight = 0;
    engine::Subscription m_background;
    engine::Subscription m_closeClick;
};

} // namespace morsel
