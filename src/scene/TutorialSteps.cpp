#include "scene/TutorialSteps.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace morsel {
namespace {

using enum TutorialRefPos;

constexpr std::string_view kStepsFile = "Texts/TutorialSteps";

// The hole over what a step explains, and its message kept clear of the hole.
struct Place
{
    TutorialRefPos mask;
    TutorialRefPos message;
};

// Step by step, in the order of the file. A message never stands over the hole of its step.
const std::vector<std::vector<Place>> kPlaces = {
    // The first-run level: the goals, the requests, the tray, the board to build on, the
    // impatient client (first at the table once the first client has left), the rocks it
    // threw (twice), a piece that does not fit, the bin, the grumpy client again and the card
    // it dropped.
    {{GOALS, MIDDLE},
     {CLIENTS, BOTTOM},
     {BOTTOM_CONTAINER, MIDDLE},
     {GRID, TOP},
     {CLIENT_LEFT, BOTTOM},
     {GRID, TOP},
     {GRID, TOP},
     {BOTTOM_CONTAINER, TOP},
     {BIN, TOP},
     {CLIENT_LEFT, BOTTOM},
     {CLIENT_LEFT_DROP, BOTTOM}},
    // Home: the menu, the shop, the play button, the profile and the collection.
    {{HOME_MENU, MIDDLE},
     {HOME_SHOP, MIDDLE},
     {HOME_START, MIDDLE},
     {HOME_PROFILE, MIDDLE},
     {HOME_COLLECTION, MIDDLE}},
    // The reward reveal: the ingredient's new level.
    {{REWARD_TOP, BOTTOM}},
};

// A step the table does not place yet shows its message without a hole.
Place PlaceOf(std::size_t phase, std::size_t step)
{
    if (phase < kPlaces.size() && step < kPlaces[phase].size())
        return kPlaces[phase][step];
    return {NONE, MIDDLE};
}

std::optional<TutorialStep> ReadStep(const nlohmann::json& step, Place place)
{
    if (!step.is_object() || !step.contains("messages") || !step["messages"].is_array() ||
        !step.contains("automatic") || !step["automatic"].is_boolean())
        return std::nullopt;
    TutorialStep read;
    read.MaskPos = place.mask;
    read.MessagePos = place.message;
    for (const auto& message : step["messages"]) {
        if (!message.is_string())
            return std::nullopt;
        read.Messages.push_back(message.get<std::string>());
    }
    read.AutomaticallyGoToNextStep = step["automatic"].get<bool>();
    return read;
}

std::optional<std::vector<TutorialPhaseData>> ReadPhases(std::string_view text)
{
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("phases") || !document["phases"].is_array())
        return std::nullopt;
    std::vector<TutorialPhaseData> phases;
    for (const auto& phase : document["phases"]) {
        if (!phase.is_array())
            return std::nullopt;
        TutorialPhaseData& read = phases.emplace_back();
        for (const auto& step : phase) {
            auto readStep = ReadStep(step, PlaceOf(phases.size() - 1, read.Steps.size()));
            if (!readStep)
                return std::nullopt;
            read.Steps.push_back(std::move(*readStep));
        }
    }
    return phases;
}

std::optional<TutorialPhaseData> ReadCongratulations(std::string_view text)
{
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("congratulations") ||
        !document["congratulations"].is_array())
        return std::nullopt;
    TutorialPhaseData read;
    for (const auto& step : document["congratulations"]) {
        auto readStep = ReadStep(step, {NONE, MIDDLE});
        if (!readStep)
            return std::nullopt;
        read.Steps.push_back(std::move(*readStep));
    }
    return read;
}

} // namespace

std::vector<TutorialPhaseData> TutorialPhases()
{
    const engine::PackedResources* resources = engine::PackedResources::Current();
    const auto text = resources ? resources->ReadText(kStepsFile) : std::nullopt;
    auto phases = text ? ReadPhases(*text) : std::nullopt;
    if (!phases) {
        engine::Log::Error("{} is missing or is not a list of tutorial phases: the game has no tutorial",
                           kStepsFile);
        return {};
    }
    return std::move(*phases);
}

TutorialPhaseData CongratulationsPhase()
{
    const engine::PackedResources* resources = engine::PackedResources::Current();
    const auto text = resources ? resources->ReadText(kStepsFile) : std::nullopt;
    auto phase = text ? ReadCongratulations(*text) : std::nullopt;
    if (!phase) {
        engine::Log::Error("{} has no congratulations to show", kStepsFile);
        return {};
    }
    return std::move(*phase);
}

} // namespace morsel
