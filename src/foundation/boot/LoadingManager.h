#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/boot/CommandStack.h"
#include "foundation/boot/ContentReport.h"
#include "foundation/utils/Singleton.h"

#include <memory>

namespace morsel {

// Starts the game, once, from its start step. The scene places it after the save and sound
// managers, whose start steps therefore run first: the settings store is version-checked
// before anything reads it, and sounds can play when the first view opens.
//
// The start sequence, in order:
//   1. the "loading" view opens;
//   2. the text sheets are read and the language chosen from the device's; while the loading
//      screen is drawn, the glyphs of those texts and of plain ASCII (numbers, names) are made a
//      few a frame, so that no later frame stops to make one;
//   3. the content catalogs load: clients (before the levels, which resolve client ids),
//      ingredients and obstacles, rewards, worlds with their levels, missions and profiles;
//      each notes in the content report when it is unusable, as is content without a
//      playable world or a mission template;
//   4. the boot stack runs: the publisher's consent, then the asset groups and piece templates;
//   5. when the content has proved usable, the player's state loads, and from the second
//      tutorial phase on the reminders are set up; otherwise the boot stops with one line and
//      a failing exit status, before anything reads or writes the player's progress;
//   6. one second later the first real view opens: home, or on the very first run the
//      in-level screen with the built-in tutorial level.
class LoadingManager final : public Singleton<LoadingManager>
{
public:
    // The exit status of a boot stopped by unusable content.
    static constexpr int UNUSABLE_CONTENT_EXIT_STATUS = 1;

    LoadingManager() = default;
    LoadingManager(const LoadingManager& other) : Singleton(other) {}

    void OnStart() override;

    const ContentReport& Content() const { return m_content; }

private:
    void SetupLocalization();
    void LoadContent();
    engine::Routine Launch();
    engine::Routine WarmGlyphs();
    void OnStartupStackProgress(float ratio);
    void OnStartupStackComplete();
    void DelayEndStack();
    void StopBoot();

    ContentReport m_content;
    std::unique_ptr<CommandStack> m_startupStack; // after the report its asset step writes to
    engine::Subscription m_stackProgress;
    engine::Subscription m_stackComplete;
    bool m_firstViewAsked = false;
};

} // namespace morsel
