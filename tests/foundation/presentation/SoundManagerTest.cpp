/*
 * Drives the sound manager through a loaded scene and reads the results from the audio sources and
 * the mixer. The manager creates a child object per listed sound with a fixed number of sources
 * under it, and requests then pick among those sources. Effects that find no idle source are
 * dropped, while music fades between sources. Tests that need a saved setting or another packed
 * folder must arrange it before Build(), which loads the scene and runs the first frame.
 */
#include "foundation/presentation/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/TestClips.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ClipOf;

namespace {

struct SoundManagerTest : ::testing::Test
{
    testing_support::GameScene game;
    SoundManager* sounds = nullptr;

    void Build()
    {
        game.scene.Load([](engine::Scene& scene) {
            auto& manager = scene.CreateObject("Sound").AddComponent<SoundManager>();
            // The clips last 1 s for effects and 5 s for music, and the run times in the tests are
            // chosen around these lengths. One entry names a group that the mixer does not have.
            manager.SetSoundList({
                {.id = "sfx_button", .clip = ClipOf(1), .volume = 0.8f, .soundGroup = "Effects"},
                {.id = "sfx_hit", .clip = ClipOf(1), .maxSources = 3, .soundGroup = "Effects"},
                {.id = "sfx_type", .clip = ClipOf(1), .soundGroup = "Nowhere"},
                {.id = "bgm_home", .clip = ClipOf(5), .volume = 0.6f, .loop = true, .soundGroup = "Music"},
                {.id = "bgm_game", .clip = ClipOf(5), .loop = true, .soundGroup = "Music"},
            });
        });
        sounds = SoundManager::Instance();
        game.Frames(1);
    }

    engine::AudioMixer& Mixer() { return game.scene.System<engine::AudioSystem>().Mixer(); }
    // The fallback is a number that no test expects, so a parameter missing from the mixer fails
    // the comparison.
    float Parameter(std::string_view name) { return Mixer().GetFloat(name).value_or(1234); }

    // The id must have a child object under the manager, because the result of Find is
    // dereferenced unchecked. Ids that were never registered cannot be passed here.
    std::vector<engine::AudioSource*> Sources(const char* id)
    {
        std::vector<engine::AudioSource*> found;
        game.scene.Find(std::string("Sound/") + id)->GetComponentsInChildren(found, true);
        return found;
    }
    int Playing(const char* id)
    {
        int count = 0;
        for (auto* source : Sources(id))
            count += source->IsPlaying();
        return count;
    }
};

TEST_F(SoundManagerTest, EverySoundGetsItsSourcesThroughItsGroupAndMusicGetsTwo)
{
    Build();
    EXPECT_EQ(Sources("sfx_button").size(), 1u);
    EXPECT_EQ(Sources("sfx_hit").size(), 3u);
    EXPECT_EQ(Sources("bgm_home").size(), 2u) << "music crossfades with itself";

    engine::AudioSource& button = *Sources("sfx_button").front();
    EXPECT_FLOAT_EQ(button.Volume(), 0.8f);
    EXPECT_FALSE(button.PlaysOnEnable());
    ASSERT_NE(button.Output(), nullptr);
    EXPECT_EQ(button.Output()->Path(), "Master/SoundSetting/Effects");
    EXPECT_EQ(Sources("bgm_home").back()->Output()->Path(), "Master/MusicSetting/Music");
    EXPECT_TRUE(Sources("bgm_home").back()->IsLooping());
    EXPECT_EQ(Sources("sfx_type").front()->Output(), nullptr) << "an unknown group plays through the master";
}

TEST_F(SoundManagerTest, ARequestTakesAnIdleSourceAndIsDroppedWhenAllAreBusy)
{
    Build();
    // 0.8 from the list times 0.5 from the call gives 0.4.
    engine::AudioSource* first = sounds->PlaySound("sfx_button", 0.5f, 1.5f);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Volume(), 0.4f) << "the asset's volume times the caller's";
    EXPECT_FLOAT_EQ(first->Pitch(), 1.5f);
    EXPECT_EQ(sounds->PlaySound("sfx_button"), nullptr) << "its one source is busy";

    // maxSources is 3, so three requests succeed and the fourth gets null rather than taking over
    // a playing source.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(sounds->PlaySound("sfx_hit"), nullptr);
    EXPECT_EQ(sounds->PlaySound("sfx_hit"), nullptr);
    EXPECT_EQ(Playing("sfx_hit"), 3) << "no playing copy was cut off";

    // Just past the one-second clips, so all three sources have ended on their own.
    game.Run(1.1f);
    EXPECT_EQ(Playing("sfx_hit"), 0);
    EXPECT_NE(sounds->PlaySound("sfx_hit"), nullptr) << "idle again once the clips ended";
}

TEST_F(SoundManagerTest, UnknownIdsAreReportedAndPlayNothing)
{
    Build();
    testing_support::LogCapture log;
    EXPECT_EQ(sounds->PlaySound("sfx_nothing"), nullptr);
    // An id missing from both places is reported twice, first for the table and then for the
    // manager's list. The next id is in the table, so only the second message remains.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "sound id sfx_nothing not found in SoundIds file");
    EXPECT_EQ(log.Lines()[1].text, "SoundAsset sfx_nothing not registered");

    log.Clear();
    EXPECT_EQ(sounds->PlaySound("sfx_stamp"), nullptr) << "listed, but not in the scene's list";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "SoundAsset sfx_stamp not registered");

    sounds->PlayMusic("bgm_home");
    EXPECT_EQ(sounds->PlayMusic("bgm_nothing"), nullptr);
    game.Run(1);
    EXPECT_EQ(Playing("bgm_home"), 1) << "the current music keeps playing";
}

TEST_F(SoundManagerTest, MusicFadesInAndOutAndAskingForTheCurrentOneCrossfadesOnItsSecondSource)
{
    Build();
    engine::AudioSource* home = sounds->PlayMusic("bgm_home");
    ASSERT_NE(home, nullptr);
    EXPECT_FLOAT_EQ(home->Volume(), 0);
    // Halfway through the fade the volume is strictly between silence and the listed 0.6; by 0.55
    // s it has arrived there.
    game.Run(0.25f);
    EXPECT_GT(home->Volume(), 0.1f);
    EXPECT_LT(home->Volume(), 0.6f);
    game.Run(0.3f);
    EXPECT_FLOAT_EQ(home->Volume(), 0.6f);

    // The first source is needed for the fade out, so the same piece starts again on the other
    // one.
    engine::AudioSource* again = sounds->PlayMusic("bgm_home");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, home);
    game.Run(0.25f);
    EXPECT_EQ(Playing("bgm_home"), 2) << "one fades out while the other fades in";
    game.Run(0.35f);
    EXPECT_EQ(Playing("bgm_home"), 1);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_FLOAT_EQ(again->Volume(), 0.6f);

    // A new piece while the last is still fading: each on its own source.
    engine::AudioSource* game1 = sounds->PlayMusic("bgm_game");
    game.Run(0.1f);
    engine::AudioSource* game2 = sounds->PlayMusic("bgm_game");
    EXPECT_NE(game2, game1);
    // The home music has been fading for 0.1 + 0.2 = 0.3 s here and is still audible. Both sources
    // of the new piece are in use, one fading out and one fading in.
    game.Run(0.2f);
    EXPECT_EQ(Playing("bgm_home"), 1) << "still fading out";
    EXPECT_EQ(Playing("bgm_game"), 2);
    game.Run(0.5f);
    EXPECT_EQ(Playing("bgm_home"), 0);
    EXPECT_EQ(Playing("bgm_game"), 1);
    EXPECT_FLOAT_EQ(game2->Volume(), 1);

    sounds->StopMusic();
    game.Run(0.6f);
    EXPECT_EQ(Playing("bgm_game"), 0);
    sounds->StopMusic(); // none current: nothing happens
    EXPECT_EQ(Playing("bgm_game"), 0);
}

TEST_F(SoundManagerTest, MusicComesAndGoesWhileTheGameIsPaused)
{
    Build();
    // With the time scale at 0, fades that followed game time would never move, so the volume
    // would stay at 0 and the stop would never finish.
    engine::Time::SetTimeScale(0);
    engine::AudioSource* home = sounds->PlayMusic("bgm_home");
    game.Run(0.6f);
    EXPECT_FLOAT_EQ(home->Volume(), 0.6f);
    sounds->StopMusic();
    game.Run(0.6f);
    EXPECT_FALSE(home->IsPlaying());
}

TEST_F(SoundManagerTest, TheSavedSwitchesSilenceTheirBusesAfterAMomentAndSoundsStillTakeSources)
{
    game.store.SetInt("SoundEnabled", 0);
    Build();
    // A marker that is neither the on value 0 nor the off value -80, so the checks show exactly
    // when the manager first writes this bus.
    Mixer().SetFloat("MusicVolume", -20);
    game.Run(0.1f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -20) << "the switches wait 0.15 s";
    game.Run(0.1f);
    EXPECT_FLOAT_EQ(Parameter("EffectsVolume"), -80);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0);

    engine::AudioSource* button = sounds->PlaySound("sfx_button");
    ASSERT_NE(button, nullptr) << "an inaudible sound still plays";
    EXPECT_FLOAT_EQ(button->OutputGain(), 0.0f);

    // The source keeps playing while its bus is silent, so switching the bus on makes the same
    // source audible at 0.8 without a new request.
    sounds->SetSoundActive(true);
    EXPECT_FLOAT_EQ(Parameter("EffectsVolume"), 0);
    EXPECT_FLOAT_EQ(button->OutputGain(), 0.8f);
    sounds->SetMusicActive(false);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -80);
}

TEST_F(SoundManagerTest, GroupVolumesMapZeroToOneOntoDecibelsBelowThePlayersSwitch)
{
    Build();
    testing_support::LogCapture log;
    // The scale is linear in decibels from -80 to 0: 0.5 gives -80 + 0.5 * 80 = -40, and 1 gives
    // 0.
    sounds->SetGroupVolume("Effects", 0.5f);
    EXPECT_FLOAT_EQ(Parameter("VolumeEffects"), -40);
    EXPECT_FLOAT_EQ(sounds->GetGroupVolume("Effects"), 0.5f);
    sounds->SetSoundActive(true);
    EXPECT_FLOAT_EQ(Parameter("VolumeEffects"), -40) << "the switch has a bus of its own";
    sounds->ResetGroupVolume("Effects");
    EXPECT_FLOAT_EQ(sounds->GetGroupVolume("Effects"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Setting and reading an unknown group log one error each, hence two, and the read falls back
    // to full volume.
    sounds->SetGroupVolume("Nowhere", 0.2f);
    EXPECT_FLOAT_EQ(sounds->GetGroupVolume("Nowhere"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("sound group Nowhere is not registered"));
}

TEST_F(SoundManagerTest, PausedSoundsResumeWhereTheyWereAndStoppedOnesDoNotComeBack)
{
    Build();
    sounds->PlaySound("sfx_hit");
    sounds->PlaySound("sfx_hit");
    sounds->PlaySound("sfx_button");
    game.Run(0.5f);
    sounds->PauseGroup("Effects");
    EXPECT_EQ(Playing("sfx_hit") + Playing("sfx_button"), 0);
    // Long enough for the clips to end if they were still running; being paused, they keep their
    // place at 0.5 s.
    game.Run(1);
    sounds->ResumeSound("sfx_hit");
    EXPECT_EQ(Playing("sfx_hit"), 2);
    EXPECT_EQ(Playing("sfx_button"), 0);
    // The total played is now 0.9 s of a one-second clip, so both copies must still be going.
    game.Run(0.4f);
    EXPECT_EQ(Playing("sfx_hit"), 2) << "half a second of the clip was left";

    // Stopping a paused sound also makes it forget the pause, so resuming its whole group
    // afterwards does not start it.
    sounds->StopSound("sfx_button");
    sounds->ResumeGroup("Effects");
    EXPECT_EQ(Playing("sfx_button"), 0);
    sounds->StopSound("sfx_hit");
    EXPECT_EQ(Playing("sfx_hit"), 0);
}

TEST_F(SoundManagerTest, WithoutItsIdTableTheManagerPlaysNothingAndWithoutGroupsSoundsGoToTheMaster)
{
    const auto folder = std::filesystem::temp_directory_path() / "morsel-sound-test";
    // The folder exists but holds no tables yet, so the first Build() runs without an id table and
    // makes no children.
    std::filesystem::create_directories(folder / "Ids");
    game.UsePackedFolder(folder.string());
    {
        testing_support::LogCapture log;
        Build();
        EXPECT_TRUE(log.Contains("SoundIds file not found in resources folder"));
        EXPECT_EQ(game.scene.Find("Sound")->ChildCount(), 0u);
        EXPECT_EQ(sounds->PlaySound("sfx_button"), nullptr);
    }

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next Build() reads it.
    std::ofstream(folder / "Ids" / "SoundIds.json") << R"({"Ids": ["sfx_button"]})";
    // Loads the scene again and fetches the new manager. Only the id table exists now, so the
    // sound plays but has no group output.
    Build();
    ASSERT_NE(sounds->PlaySound("sfx_button"), nullptr);
    EXPECT_EQ(Sources("sfx_button").front()->Output(), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
