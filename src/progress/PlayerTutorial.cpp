/*
 * Walks a cursor of phase and step over the authored phases and keeps a copy of the step it last
 * reached. Loading restores the phase and restarts it at step 0.
 */
#include "progress/PlayerTutorial.h"

#include "progress/AddClamped.h"
#include "progress/PlayerTutorialJSON.h"

namespace morsel {

bool PlayerTutorial::HasTutorial() const
{
    // With 3 authored phases, 0 to 2 have a tutorial; phase 3 is what remains after the last one
    // ends.
    return m_currentPhase >= 0 && static_cast<std::size_t>(m_currentPhase) < m_phases.size();
}

bool PlayerTutorial::RefreshTutorialStep()
{
    // A phase or step out of range (a damaged document) has no step rather than a wrong one.
    if (!HasTutorial() || m_currentStepIndex < 0)
        return false;
    const auto& steps = m_phases[static_cast<std::size_t>(m_currentPhase)].Steps;
    if (static_cast<std::size_t>(m_currentStepIndex) >= steps.size())
        return false;
    m_currentStep = steps[static_cast<std::size_t>(m_currentStepIndex)];
    return true;
}

bool PlayerTutorial::NextStep()
{
    m_currentStepIndex = AddClamped(m_currentStepIndex, 1);
    // In a phase of 3 steps, moving on from index 2 gives 3, which has no step, so NextPhase takes
    // over and raises the event itself.
    if (!RefreshTutorialStep()) {
        NextPhase();
        return false;
    }
    m_onStepChanged.Raise(m_currentPhase, m_currentStepIndex);
    return true;
}

void PlayerTutorial::NextPhase()
{
    m_currentPhase = AddClamped(m_currentPhase, 1);
    m_currentStepIndex = 0;
    // The result is ignored: past the last phase the old step stays, yet the save and the event
    // still happen.
    RefreshTutorialStep();
    Save();
    m_onStepChanged.Raise(m_currentPhase, 0);
}

void PlayerTutorial::ReadDocument(JsonReader& document)
{
    PlayerTutorialJSON record;
    record.Read(document);
    m_worldChanged = record.WorldChanged;
    m_shownCongratulations = record.ShownCongratulations;
    m_currentPhase = record.CurrentPhase;
}

void PlayerTutorial::WriteDocument(JsonWriter& document) const
{
    PlayerTutorialJSON record;
    record.WorldChanged = m_worldChanged;
    record.ShownCongratulations = m_shownCongratulations;
    record.CurrentPhase = m_currentPhase;
    record.Write(document);
}

void PlayerTutorial::SetNewPlayerState()
{
    m_worldChanged = false;
    m_shownCongratulations = false;
    m_currentPhase = 0;
}

void PlayerTutorial::OnLoaded()
{
    m_currentStepIndex = 0;
    // Needs the phases to be set already, since SetPhases does not refresh the step.
    RefreshTutorialStep();
}

} // namespace morsel
