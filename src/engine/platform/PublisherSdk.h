#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string_view>

namespace engine {

struct Consent
{
    bool ads = false;
    bool analytics = false;
};

// The publisher's kit: the player's consents, level reports and its privacy screen.
class PublisherSdk
{
public:
    using ConsentListener = std::function<void(Consent)>;
    virtual ~PublisherSdk() = default;

    // Answers with the stored consents at once when the kit has finished starting,
    // else when it has; and again whenever the player changes them.
    [[nodiscard]] virtual Subscription OnConsent(ConsentListener listener) = 0;
    virtual void ReportLevelStarted(std::string_view level) = 0;
    virtual void ReportLevelFinished(std::string_view level, bool completed, float score) = 0;
    // Whether privacy regulation applies to this player, so a privacy button is due.
    virtual bool PrivacyRegulationApplies() const = 0;
    // False when there is no privacy screen to show.
    virtual bool ShowPrivacyScreen() = 0;
};

// This desktop has no publisher's kit: it answers at once that neither consent was
// given, keeps level reports in the log and has no privacy screen.
class PublisherSdkDesktop final : public PublisherSdk
{
public:
    Subscription OnConsent(ConsentListener listener) override;
    void ReportLevelStarted(std::string_view level) override;
    void ReportLevelFinished(std::string_view level, bool completed, float score) override;
    bool PrivacyRegulationApplies() const override { return false; }
    bool ShowPrivacyScreen() override;
};

} // namespace engine
