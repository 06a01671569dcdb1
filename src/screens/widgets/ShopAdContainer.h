#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Label;
}

namespace morsel {

// The shop's free diamonds: a rewarded video pays them a few times a day; once the day's videos
// are spent, the description counts down to the next ones.
//
// Children: "Description" and "DefaultButton" (a button, with "Text").
class ShopAdContainer : public engine::Component
{
public:
    ShopAdContainer() = default;
    ShopAdContainer(const ShopAdContainer& other) : Component(other) {}

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    // Shows the offer and listens for paid videos until the container is disabled.
    void Setup();
    void RefreshText();
    void OnButton();
    void OnRewardedAdShowComplete();

private:
    engine::Label* m_descriptionText = nullptr;
    engine::Label* m_buttonText = nullptr;
    engine::Subscription m_adComplete;
    engine::Subscription m_click;
};

} // namespace morsel
