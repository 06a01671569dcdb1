/*
 * Plays text on a typewriter and records which clip the sound component starts as characters
 * appear. The fixture builds the object while it is inactive, wakes it, and only then adds its own
 * listener, so the recorded state is what the component has just left on the source. Ticks are
 * recognised by the source standing at time 0.
 */
#include "foundation/presentation/TextAnimatorSound.h"

#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "support/GameScene.h"
#include "support/TestClips.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

struct TextAnimatorSoundTest : ::testing::Test
{
    testing_support::GameScene game;
    // Created from the scene above, so game must stay declared before this member.
    engine::Object& text = game.scene.CreateObject("Message");
    engine::Typewriter* typewriter = nullptr;
    engine::AudioSource* source = nullptr;
    std::vector<std::string> ticks; // the clip of each tick
    engine::Subscription listening;

    // Authored before it wakes, as the scene does.
    TextAnimatorSound& Build(bool withSource)
    {
        text.SetActive(false);
        text.AddComponent<engine::Label>();
        typewriter = &text.AddComponent<engine::Typewriter>();
        source = &text.AddComponent<engine::AudioSource>();
        // Looping is switched on so the tests can see whether the component clears it: it does for
        // a source it was given, and cannot for one it never received.
        source->SetLoop(true);
        auto& sound = text.AddComponent<TextAnimatorSound>();
        sound.SetSource(withSource ? source : nullptr);
        sound.SetSounds({testing_support::ClipOf(1, "a"), testing_support::ClipOf(1, "b"),
                         testing_support::ClipOf(1, "c")});
        text.SetActive(true);
        // Heard after the sound's own listener: a tick has just restarted the source.
        listening = typewriter->OnCharacterShown.Subscribe([this](int, char32_t) {
            // A character that starts no tick finds the source stopped or already past 0, and is
            // not recorded.
            if (source->IsPlaying() && source->Time() == 0)
                ticks.push_back(source->Clip()->Name());
        });
        return sound;
    }
};

TEST_F(TextAnimatorSoundTest, ATypewriterAtThirtyCharactersASecondTicksOnAboutEveryThirdInListOrder)
{
    Build(true);
    EXPECT_FALSE(source->IsLooping());
    typewriter->SetCharactersPerSecond(30);
    typewriter->Play(std::string(30, 'x'));
    game.Run(1.2f);
    // Thirty characters at 30 a second take one second, and a tick on about every third makes
    // roughly ten. One either way is allowed because frame times decide which character ticks.
    EXPECT_NEAR(static_cast<int>(ticks.size()), 10, 1);
    ASSERT_GE(ticks.size(), 4u);
    // The fourth tick wraps round to the first clip of the list.
    EXPECT_EQ(std::vector(ticks.begin(), ticks.begin() + 4), (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(TextAnimatorSoundTest, WithoutASourceItStaysSilent)
{
    Build(false);
    typewriter->Play("hello there");
    game.Run(1);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(source->IsLooping()) << "left as it was";
}

} // namespace
