/*
 * Checks audio sources, the mixer and clip decoding, with the scene's clock moved by hand.
 * Playback position follows the time given to Advance, so with generated tones of known length the
 * tests can say in which frame a sound ends. Sources hand their sounds to the scene's audio system
 * as voices, and the voice count shows whether stopping, deactivating or destroying really gave
 * them back. The last test starts a separate process to see that playback keeps time with no
 * device at all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/PackedResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Makes a mono sine, so samples and frames are the same number: 0.25 s at 8000 Hz gives 2000. The
// peak of 8000 stays well inside the 16-bit range.
std::shared_ptr<AudioClip> Tone(double seconds)
{
    constexpr int kRate = 8000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.3));
    return AudioClip::FromSamples("tone", 1, kRate, std::move(samples));
}

class AudioSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_scene.Load([this](Scene& scene) {
            m_object = &scene.CreateObject("speaker");
            m_source = &m_object->AddComponent<AudioSource>();
            // A second source on the same object shows which effects stay with one source and
            // which reach the whole object.
            m_other = &m_object->AddComponent<AudioSource>();
        });
        m_source->SetClip(Tone(0.25));
    }
    void Frame(float seconds = 0.1f)
    {
        m_scene.Advance(seconds);
        m_scene.FinishFrame();
    }
    AudioSystem& Audio() { return m_scene.System<AudioSystem>(); }

    Scene m_scene;
    Object* m_object = nullptr;
    AudioSource* m_source = nullptr;
    AudioSource* m_other = nullptr;
};

TEST_F(AudioSourceTest, PlaysOnTheSilentDeviceAndStopsAtTheClipsEnd)
{
    EXPECT_TRUE(Audio().HasDevice()); // the null driver counts as a device
    m_source->Play();
    EXPECT_TRUE(m_source->IsPlaying());
    Frame();
    Frame();
    EXPECT_TRUE(m_source->IsPlaying());
    EXPECT_NEAR(m_source->Time(), 0.2, 1e-6);
    // The third frame reaches 0.3 s, past the 0.25 s clip.
    Frame();
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_EQ(Audio().VoiceCount(), 0u);

    // 0.25 s at double pitch lasts 0.125 s, so the sound outlives the first 0.1 s frame but not
    // the second.
    m_source->SetPitch(2); // twice as fast: half as long
    m_source->Play();
    Frame();
    EXPECT_TRUE(m_source->IsPlaying());
    Frame();
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, AnAsleepDeviceHoldsItsVoicesWhereTheyWereUntilItWakes)
{
    m_source->Play();
    Frame();
    Audio().SetDeviceAsleep(true);
    for (int i = 0; i < 10; ++i) // far past the clip's end, had it played on
        Frame();
    EXPECT_TRUE(m_source->IsPlaying());
    EXPECT_NEAR(m_source->Time(), 0.1, 1e-6);
    // Playback resumes from 0.1 s, so the next two frames reach 0.2 and then 0.3, past the end.
    Audio().SetDeviceAsleep(false);
    Frame();
    EXPECT_NEAR(m_source->Time(), 0.2, 1e-6);
    Frame();
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopsPausesAndStopsWithItsObject)
{
    m_source->SetLoop(true);
    m_source->Play();
    m_other->SetClip(Tone(1));
    m_other->Play();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(m_source->IsPlaying());
    // Five frames make 0.5 s, exactly two rounds of the 0.25 s clip, so the position is back at
    // the start.
    EXPECT_NEAR(m_source->Time(), 0.0, 1e-6);

    m_source->Pause();
    Frame();
    // A paused source counts as not playing, yet it keeps its position and goes on from there.
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_TRUE(m_source->IsPaused());
    EXPECT_NEAR(m_source->Time(), 0.0, 1e-6);
    m_source->UnPause();
    Frame();
    EXPECT_NEAR(m_source->Time(), 0.1, 1e-6);

    m_source->PlayOneShot(Tone(0.1));
    // The looping clip, the other source's tone and the one-shot each hold a voice; the one-shot
    // does not replace its source's own clip.
    EXPECT_EQ(Audio().VoiceCount(), 3u);
    m_object->SetActive(false);
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_FALSE(m_other->IsPlaying());
    EXPECT_EQ(Audio().VoiceCount(), 0u);

    m_object->SetActive(true);
    m_source->Play();
    m_scene.Destroy(*m_object);
    // The voice count is read after a frame, by which time the destruction has taken effect. The
    // further frame at the end runs the audio system once more without the sources.
    Frame();
    EXPECT_EQ(Audio().VoiceCount(), 0u);
    Frame();
}

TEST_F(AudioSourceTest, AParameterAtMinusEightyDecibelsSilencesItsGroupAndThoseUnderIt)
{
    AudioMixer& mixer = Audio().Mixer();
    AudioMixerGroup& effects = mixer.AddGroup("Effects");
    // Interface sits under Effects, so the Effects volume reaches it, while Music stands apart.
    AudioMixerGroup& ui = mixer.AddGroup("Interface", &effects);
    AudioMixerGroup& music = mixer.AddGroup("Music");
    mixer.ExposeVolume("EffectsVolume", effects);
    mixer.ExposeVolume("MusicVolume", music);
    ASSERT_EQ(mixer.FindMatchingGroups("Interface"), std::vector<AudioMixerGroup*>{&ui});
    EXPECT_EQ(mixer.FindMatchingGroups("Master/Effects"), std::vector<AudioMixerGroup*>{&effects});
    // Part of a name does not match a group.
    EXPECT_TRUE(mixer.FindMatchingGroups("Fects").empty());

    m_source->SetVolume(0.5f);
    m_source->SetOutput(&ui);
    m_other->SetOutput(&music);
    m_other->SetClip(Tone(1));
    m_source->Play();
    m_other->Play();

    EXPECT_TRUE(mixer.SetFloat("EffectsVolume", -80));
    EXPECT_EQ(mixer.GetFloat("EffectsVolume"), -80.0f);
    // Exactly zero, where the plain formula, 10^(-80/20), would leave 0.0001: the bottom of the
    // range is treated as silence.
    EXPECT_EQ(m_source->OutputGain(), 0.0f);
    EXPECT_EQ(m_other->OutputGain(), 1.0f);
    Frame();
    EXPECT_TRUE(m_source->IsPlaying()); // silenced, not stopped

    mixer.SetFloat("MusicVolume", -6);
    // 10^(-6/20) is about 0.501.
    EXPECT_NEAR(m_other->OutputGain(), 0.501f, 0.001f);
    EXPECT_TRUE(mixer.ClearFloat("EffectsVolume"));
    // With the parameter cleared the group is back at full gain, leaving the source's own volume
    // of 0.5.
    EXPECT_EQ(m_source->OutputGain(), 0.5f);
    // A name that was never exposed can be neither set nor read.
    EXPECT_FALSE(mixer.SetFloat("Volume", 0));
    EXPECT_FALSE(mixer.GetFloat("Volume"));
}

TEST_F(AudioSourceTest, AFadeEndsSilentAndItsSourceCanStopThen)
{
    m_source->SetClip(Tone(2));
    m_source->Play();
    m_source->FadeTo(0, 0.5f).OnComplete([this] { m_source->Stop(); });
    Frame(0.25f);
    // The accepted range, 0.05 to 0.45, leaves out the 0.5 of a linear fade: by half time the
    // volume must have fallen further.
    EXPECT_NEAR(m_source->OutputGain(), 0.25f, 0.2f);
    Frame(0.3f);
    EXPECT_EQ(m_source->Volume(), 0.0f);
    EXPECT_FALSE(m_source->IsPlaying());

    m_source->Play();
    m_source->FadeTo(1, 0.5f).OnComplete([this] { m_source->Stop(); });
    m_scene.Destroy(*m_object); // the fade dies with its source, callbacks included
    // Together these frames last 0.6 s, longer than the 0.5 s fade, so a surviving callback would
    // have run.
    Frame(0.3f);
    Frame(0.3f);
}

TEST(AudioClip, DecodesAnOggFileAndNamesAMissingOne)
{
    testing_support::LogCapture log;
    auto clip = AudioClip::LoadOgg(MORSEL_TEST_ASSETS "/Sounds/sfx_button.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "sfx_button");
    EXPECT_GT(clip->Length(), 0.01);
    EXPECT_LT(clip->Length(), 2.0);
    // Samples are interleaved, one per channel in each frame.
    EXPECT_EQ(clip->Samples().size(), static_cast<std::size_t>(clip->Frames() * clip->Channels()));
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(AudioClip::LoadOgg("Sounds/none.ogg"));
    EXPECT_TRUE(log.Contains("Sounds/none.ogg"));

    PackedResources resources(MORSEL_TEST_ASSETS);
    const auto music = AudioClip::Load("Music/bgm_home");
    ASSERT_TRUE(music);
    EXPECT_GT(music->Length(), 20.0); // known at once, while the samples decode
    EXPECT_FALSE(AudioClip::Load("Music/none"));
    EXPECT_TRUE(log.Contains("Music/none"));
}

TEST(AudioClip, DecodesAgainAfterLettingItsSamplesGo)
{
    PackedResources resources(MORSEL_TEST_ASSETS);
    for (const char* name : {"Sounds/sfx_button", "Music/bgm_home"}) {
        const auto clip = AudioClip::Load(name);
        ASSERT_TRUE(clip);
        // A copy, so it survives the release below and can be compared with the second decoding.
        const std::vector<std::int16_t> first = clip->Samples();
        EXPECT_EQ(first.size(), static_cast<std::size_t>(clip->Frames() * clip->Channels())) << name;
        clip->ReleaseSamples();
        EXPECT_EQ(clip->Samples(), first) << name;
    }
    // Samples given in memory have nowhere to come back from: they stay.
    const auto made = AudioClip::FromSamples("made", 1, 8000, {1, 2, 3});
    made->ReleaseSamples();
    EXPECT_TRUE(made->IsDecoded());
    EXPECT_EQ(made->Samples(), (std::vector<std::int16_t>{1, 2, 3}));
}

// Runs in a fresh process where the sound library finds no driver at all.
void PlayWithoutDevice()
{
    bool ok = true;
    {
        Scene scene;
        AudioSource* source = nullptr;
        scene.Load(
            [&](Scene& built) { source = &built.CreateObject("speaker").AddComponent<AudioSource>(); });
        ok = ok && !scene.System<AudioSystem>().HasDevice();
        source->SetClip(Tone(0.15));
        source->Play();
        ok = ok && source->IsPlaying();
        scene.Advance(0.1f);
        ok = ok && source->IsPlaying();
        scene.Advance(0.1f);
        // The 0.15 s tone is still playing at 0.1 s and over at 0.2 s, device or not.
        ok = ok && !source->IsPlaying();
    }
    // The exit status carries the result to the parent process. The block above has closed the
    // scene by now; exit itself would not destroy local objects.
    std::exit(ok ? 0 : 1);
}

TEST(AudioWithoutDevice, TheGameGoesOnInSilence)
{
    // This style runs the test program afresh for the child, so the sound library starts up there
    // under the changed environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    // Copied because the setenv below may invalidate the text getenv returned.
    const std::string saved = drivers ? drivers : "";
    ::setenv("ALSOFT_DRIVERS", "none-at-all", 1);
    EXPECT_EXIT(PlayWithoutDevice(), ::testing::ExitedWithCode(0), "no sound device could be opened");
    // Restores the variable, or removes it if it was not set, so later tests find their driver
    // again.
    drivers ? ::setenv("ALSOFT_DRIVERS", saved.c_str(), 1) : ::unsetenv("ALSOFT_DRIVERS");
}

} // namespace
