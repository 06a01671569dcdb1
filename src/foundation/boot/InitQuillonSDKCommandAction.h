#pragma once

#include "engine/core/Event.h"
#include "foundation/boot/AnalyticsDependencyCheck.h"
#include "foundation/boot/CommandAction.h"

namespace morsel {

// Waits for the publisher's SDK to give the player's consents, switches analytics collection
// by the analytics consent and starts the analytics dependency check. It has no time-out:
// until the SDK answers, the boot waits.
class InitQuillonSDKCommandAction final : public CommandAction
{
public:
    void Execute() override;
    std::string_view TypeName() const override { return "InitQuillonSDKCommandAction"; }

private:
    void OnConsentGiven(bool adConsent, bool analyticsConsent);

    engine::Subscription m_consent;
    AnalyticsDependencyCheck m_dependencyCheck;
    bool m_consentGiven = false;
};

} // namespace morsel
