#include "foundation/boot/InitQuillonSDKCommandAction.h"

#include "engine/platform/DeviceServices.h"

namespace morsel {

void InitQuillonSDKCommandAction::Execute()
{
    m_consent = engine::DeviceServices::Current()->GetPublisherSdk().OnConsent(
        [this](engine::Consent consent) { OnConsentGiven(consent.ads, consent.analytics); });
    // An SDK that had already started answered inside OnConsent, before the token existed.
    if (m_consentGiven)
        m_consent.Reset();
}

void InitQuillonSDKCommandAction::OnConsentGiven(bool /*adConsent*/, bool analyticsConsent)
{
    // Later changes of consent belong to the settings screen, not to the boot.
    if (m_consentGiven)
        return;
    m_consentGiven = true;
    engine::DeviceServices::Current()->GetAnalytics().SetCollectionEnabled(analyticsConsent);
    m_dependencyCheck.Start();
    NotifyComplete();
    m_consent.Reset();
}

} // namespace morsel
