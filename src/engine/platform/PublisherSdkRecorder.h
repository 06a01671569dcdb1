/*
 * Plays the publisher's kit from memory, with consent supplied by the caller. Listeners that
 * subscribe before Start are answered by it; later ones are answered inside OnConsent and stay
 * subscribed for further changes. Level reports and privacy-screen calls are kept for inspection.
 */
#pragma once

#include "engine/platform/PublisherSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A publisher's kit that a test drives: it answers consent once Start is called.
class PublisherSdkRecorder final : public PublisherSdk
{
public:
    struct LevelReport
    {
        std::string level;
        // False for a report of a start, whose completed and score are then mere fillers.
        bool finished;
        bool completed;
        float score;
    };

    // Finishes starting with these consents, answering every listener.
    void Start(Consent consent)
    {
        // Stored as well as raised, so that later subscribers get it too. Another Start replaces
        // it and tells the current listeners.
        m_consent = consent;
        m_consentChanged.Raise(consent);
    }
    void SetPrivacyRegulationApplies(bool applies) { m_regulated = applies; }

    Subscription OnConsent(ConsentListener listener) override
    {
        // This call must precede the move below, which gives the listener away.
        if (m_consent)
            listener(*m_consent);
        return m_consentChanged.Subscribe(std::move(listener));
    }
    void ReportLevelStarted(std::string_view level) override
    {
        m_reports.push_back({std::string(level), false, false, 0});
    }
    void ReportLevelFinished(std::string_view level, bool completed, float score) override
    {
        m_reports.push_back({std::string(level), true, completed, score});
    }
    bool PrivacyRegulationApplies() const override { return m_regulated; }
    bool ShowPrivacyScreen() override
    {
        ++m_privacyScreens;
        return true;
    }

    const std::vector<LevelReport>& Reports() const { return m_reports; }
    int PrivacyScreensShown() const { return m_privacyScreens; }
    bool HasConsentListeners() const { return m_consentChanged.HasListeners(); }

private:
    std::optional<Consent> m_consent;
    Event<Consent> m_consentChanged;
    std::vector<LevelReport> m_reports;
    int m_privacyScreens = 0;
    bool m_regulated = false;
};

} // namespace engine
