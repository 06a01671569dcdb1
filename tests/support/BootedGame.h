#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerTutorial.h"
#include "support/GameScene.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace testing_support {

// The real game scene booted on the virtual clock to the point where its first view opens: the
// home screen for a player past the first-run tutorial level, else the in-level screen with the
// tutorial level. By default the player is past every tutorial, whose overlays would stop the
// game's time. Header-only: it calls into the game.
class BootedGame : public GameScene
{
public:
    explicit BootedGame(int tutorialPhase = kPastTutorials)
    {
        EXPECT_TRUE(BootGame());
        // The first view opens a second after the boot: the phase is set before it.
        for (int phase = Tutorial().CurrentPhase(); phase < tutorialPhase; ++phase)
            Tutorial().NextPhase();
        EXPECT_TRUE(RunPastBoot());
    }

    static constexpr int kPastTutorials = 3;

    static morsel::PlayerTutorial& Tutorial() { return *morsel::PlayerData::Part<morsel::PlayerTutorial>(); }
    static morsel::UIManager& Views() { return *morsel::UIManager::Instance(); }
    static bool IsOpened(std::string_view view)
    {
        const morsel::UIView* found = Views().GetView(view);
        return found && found->IsOpened();
    }

    // Presses a button as a tap would, through its click event.
    static void Click(const engine::Object& root, std::string_view path)
    {
        root.Get<engine::Button>(path).OnClick.Raise();
    }

    // The sound ids whose clip a source is playing now.
    std::vector<std::string> Playing(const std::vector<std::string>& ids) const
    {
        std::vector<std::string> playing;
        std::vector<engine::AudioSource*> sources;
        scene.FindObjectsOfType(sources, true);
        const morsel::SoundManager* sounds = morsel::SoundManager::Instance();
        for (const std::string& id : ids) {
            const morsel::SoundAsset* asset = sounds->GetSoundById(id);
            for (const engine::AudioSource* source : sources)
                if (asset && source->IsPlaying() && source->Clip() == asset->clip) {
                    playing.push_back(id);
                    break;
                }
        }
        return playing;
    }
};

} // namespace testing_support
