#pragma once

#include "engine/core/Event.h"
#include "foundation/content/TutorialPhaseData.h"
#include "progress/PlayerDataPart.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace morsel {

// The tutorial cursor over the authored phases (phase 0 is the first-run tutorial level),
// and two flags for the messages of a newly unlocked world and of the game's end. Stored
// under "playerTutorial"; only the phase is kept, so a restart resumes a phase at step 0.
class PlayerTutorial final : public PlayerDataPart
{
public:
    static constexpr std::string_view c_ppName = "playerTutorial";

    PlayerTutorial() = default;
    // A copy keeps the authored phases, not the cursor.
    PlayerTutorial(const PlayerTutorial& other) : PlayerDataPart(other), m_phases(other.m_phases) {}

    std::string_view Key() const override { return c_ppName; }

    // Authored on the scene.
    const std::vector<TutorialPhaseData>& Phases() const { return m_phases; }
    void SetPhases(std::vector<TutorialPhaseData> phases) { m_phases = std::move(phases); }

    // The phase and the step within it; raised by every step change.
    engine::Event<std::int32_t, std::int32_t>& OnStepChanged() { return m_onStepChanged; }

    std::int32_t CurrentPhase() const { return m_currentPhase; }
    std::int32_t CurrentStepIndex() const { return m_currentStepIndex; }
    // The step last reached; it stays once the phases run out.
    const TutorialStep& CurrentStep() const { return m_currentStep; }
    // The phase is one of the authored ones.
    bool HasTutorial() const;

    // Set by level play when the next world unlocks, cleared when its reward is claimed;
    // the users save.
    bool WorldChanged() const { return m_worldChanged; }
    void SetWorldChanged(bool changed) { m_worldChanged = changed; }
    // Set when the closing congratulations are dismissed; the user saves.
    bool ShownCongratulations() const { return m_shownCongratulations; }
    void SetShownCongratulations(bool shown) { m_shownCongratulations = shown; }

    // Takes the step at the cursor; false, leaving the current step, when there is none.
    bool RefreshTutorialStep();
    // The next step of the phase; at its end the next phase, and false. Does not save.
    bool NextStep();
    // The first step of the next phase; saves.
    void NextPhase();

protected:
    void ReadDocument(JsonReader& document) override;
    void WriteDocument(JsonWriter& document) const override;
    void SetNewPlayerState() override;
    void OnLoaded() override;

private:
    std::vector<TutorialPhaseData> m_phases;
    std::int32_t m_currentPhase = 0;
    std::int32_t m_currentStepIndex = 0;
    TutorialStep m_currentStep;
    bool m_worldChanged = false;
    bool m_shownCongratulations = false;
    engine::Event<std::int32_t, std::int32_t> m_onStepChanged;
};

} // namespace morsel
