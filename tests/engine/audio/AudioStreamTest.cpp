/*
 * Checks that music decoded piece by piece gives the same samples as decoding it whole, and that a
 * source plays such a stream correctly. The stream tests take the full decoding as reference and
 * compare slices of it with what Read returns after seeks, at the end and when looping. The
 * fixture below then plays the music through a source in a scene. There, the reported position
 * follows the frames' time, not how much the device has consumed.
 */
#include "engine/assets/PackedResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;

namespace {

// Both numbers count samples, not frames, and the range must lie within the vector.
std::vector<std::int16_t> Slice(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count)
{
    return {samples.begin() + static_cast<std::ptrdiff_t>(from),
            samples.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(AudioStream, GivesTheSamplesOfTheWholeDecodingFromWhereItIsAndGoesRoundWhenItLoops)
{
    PackedResources resources(MORSEL_TEST_ASSETS);
    const auto clip = AudioClip::Load("Music/bgm_home");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->Streams());
    const std::vector<std::int16_t> whole = clip->Samples();
    const auto channels = static_cast<std::size_t>(clip->Channels());
    const auto rate = static_cast<std::size_t>(clip->SampleRate());
    auto stream = clip->OpenStream();
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Channels(), clip->Channels());
    EXPECT_EQ(stream->SampleRate(), clip->SampleRate());

    // Pieces read one after the other make the sound as a whole decoding gives it.
    std::vector<std::int16_t> piece(3000 * channels);
    // Read counts in samples: 3000 frames times the channels fill the buffer.
    ASSERT_EQ(stream->Read(piece, false), piece.size());
    EXPECT_EQ(piece, Slice(whole, 0, piece.size()));
    ASSERT_EQ(stream->Read(piece, false), piece.size());
    EXPECT_EQ(piece, Slice(whole, piece.size(), piece.size()));

    stream->Seek(10.0);
    ASSERT_EQ(stream->Read(piece, false), piece.size());
    // Seek takes seconds, so the matching offset is 10 s times the rate in frames, times the
    // channels in samples.
    EXPECT_EQ(piece, Slice(whole, 10 * rate * channels, piece.size()));

    // Near the end: a looping read goes on from the start, another stops short.
    const std::size_t tailFrames = 1000;
    const std::size_t tail = tailFrames * channels;
    const double nearEnd = static_cast<double>(clip->Frames() - static_cast<std::int64_t>(tailFrames)) /
                           static_cast<double>(rate);
    stream->Seek(nearEnd);
    // Of the 3000 frames asked for, 1000 come from the tail and 2000 from the start, with no gap
    // between them.
    ASSERT_EQ(stream->Read(piece, true), piece.size());
    EXPECT_EQ(Slice(piece, 0, tail), Slice(whole, whole.size() - tail, tail));
    EXPECT_EQ(Slice(piece, tail, piece.size() - tail), Slice(whole, 0, piece.size() - tail));
    stream->Seek(nearEnd);
    EXPECT_EQ(stream->Read(piece, false), tail);
    // Once the end is reached, further reads give nothing until a seek.
    EXPECT_EQ(stream->Read(piece, false), 0u);

    // Past the end is the end; before the start is the start.
    stream->Seek(-3);
    ASSERT_EQ(stream->Read(piece, false), piece.size());
    EXPECT_EQ(piece, Slice(whole, 0, piece.size()));
    stream->Seek(clip->Length() + 5);
    // Allows for at most one frame left over at the clamped end.
    EXPECT_LE(stream->Read(piece, false), channels);
}

TEST(AudioStream, AShortSoundOrOneInMemoryIsGivenWholeAndAMissingFileIsNamed)
{
    testing_support::LogCapture log;
    PackedResources resources(MORSEL_TEST_ASSETS);
    const auto button = AudioClip::Load("Sounds/sfx_button");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->Streams());
    // These ten seconds show that a clip made from memory does not stream even when it is long.
    EXPECT_FALSE(AudioClip::FromSamples("made", 1, 8000, std::vector<std::int16_t>(8000 * 10))->Streams());
    EXPECT_FALSE(AudioStream::Open("Music/none.ogg"));
    EXPECT_TRUE(log.Contains("Music/none.ogg"));
}

class StreamedMusicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_scene.Load([this](Scene& scene) {
            m_object = &scene.CreateObject("speaker");
            m_source = &m_object->AddComponent<AudioSource>();
        });
    }
    void Frame(float seconds = 0.1f)
    {
        m_scene.Advance(seconds);
        m_scene.FinishFrame();
    }

    // Comes before the scene so that the resources are still there while the scene and its streams
    // are torn down.
    PackedResources m_resources{MORSEL_TEST_ASSETS};
    Scene m_scene;
    Object* m_object = nullptr;
    AudioSource* m_source = nullptr;
};

TEST_F(StreamedMusicTest, PlaysPausesAndStopsOnTheDevice)
{
    // Stops the test here if no device opened, as the steps below are meant to run against one.
    ASSERT_TRUE(m_scene.System<AudioSystem>().HasDevice());
    m_source->SetClip(AudioClip::Load("Music/bgm_home"));
    m_source->SetLoop(true);
    m_source->Play();
    Frame();
    // The device plays its first pieces meanwhile, so the next frame queues more.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Frame();
    EXPECT_TRUE(m_source->IsPlaying());
    // Two frames of 0.1 s: the real 0.7 s of sleep does not count towards the position.
    EXPECT_NEAR(m_source->Time(), 0.2, 1e-6);
    m_source->Pause();
    Frame();
    m_source->UnPause();
    Frame();
    EXPECT_TRUE(m_source->IsPlaying());

    m_source->Stop();
    EXPECT_FALSE(m_source->IsPlaying());
    m_source->Play(); // again from the start, on a fresh stream
    Frame();
    EXPECT_TRUE(m_source->IsPlaying());
    // Destroys the object in mid-stream; its voice must be gone after the next frame.
    m_scene.Destroy(*m_object);
    Frame();
    EXPECT_EQ(m_scene.System<AudioSystem>().VoiceCount(), 0u);
}

TEST_F(StreamedMusicTest, MusicWhoseFileWentMissingKeepsTimeUnheardAndSaysSoOnce)
{
    const auto copy = std::filesystem::temp_directory_path() / "morsel-streamed-music.ogg";
    std::filesystem::copy_file(MORSEL_TEST_ASSETS "/Music/bgm_home.ogg", copy,
                               std::filesystem::copy_options::overwrite_existing);
    auto clip = AudioClip::LoadOgg(copy);
    // The clip has been loaded but not yet played, so the file is missing when playback wants to
    // stream it.
    std::filesystem::remove(copy);
    ASSERT_TRUE(clip);
    // Capturing starts after the loading, so only messages from playback are counted.
    testing_support::LogCapture log;
    m_source->SetClip(clip);
    m_source->Play();
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(m_source->IsPlaying());
    EXPECT_NEAR(m_source->Time(), 0.5, 1e-6);
    // Five frames but one message: the failure is not reported again each frame. The position
    // still reaches 0.5 s.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("morsel-streamed-music.ogg"));
}

} // namespace
