/*
 * Renders a label driven by a typewriter and compares three views of the reveal: the characters
 * reported by OnCharacterShown, the finish count, and the pixels drawn. The callbacks fill shown
 * and finished, while WhiteColumns measures how wide the visible text has become. Each Render call
 * advances time by its argument, and at ten characters per second 0.1 s uncovers one character.
 */
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "support/SceneRenderFixture.h"

using namespace engine;

namespace {

struct TypewriterRenderTest : testing_support::SceneRenderFixture
{
    // The constructor runs before SetUp, so the width is in place when the base fixture sets
    // itself up; it equals the width of the text object.
    TypewriterRenderTest() { width = 128; }

    Label* label = nullptr;
    Typewriter* typewriter = nullptr;
    std::vector<std::pair<int, char32_t>> shown;
    int finished = 0;
    Subscription onShown, onFinished;

    void SetUp() override
    {
        SceneRenderFixture::SetUp();
        Object& object = Place("Text", {0, 0}, {128, 64});
        label = &object.AddComponent<Label>();
        label->SetFontSize(20);
        typewriter = &object.AddComponent<Typewriter>();
        typewriter->SetCharactersPerSecond(10);
        onShown = typewriter->OnCharacterShown.Subscribe(
            [this](int index, char32_t code) { shown.emplace_back(index, code); });
        onFinished = typewriter->OnFinished.Subscribe([this] { ++finished; });
    }

    // Counts the columns holding at least one bright pixel; the break makes a column count once
    // however many of its pixels are lit, so the result stays between 0 and width.
    int WhiteColumns() const
    {
        int columns = 0;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (Pixel(x, y).r > 0.6f) {
                    ++columns;
                    break;
                }
        return columns;
    }
};

TEST_F(TypewriterRenderTest, RevealsOneCharacterAtATimeOnRealTimeWhileTheGameIsStopped)
{
    Time::SetTimeScale(0);
    // The tags take no index and no time: a, b, c and d are characters 0 to 3.
    typewriter->Play("<b>ab</b>cd");
    Render(0.05f);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(WhiteColumns(), 0) << "nothing shown yet";
    // The elapsed time goes from 0.05 s to 0.15 s and then 0.25 s, which uncovers a and then b.
    Render(0.1f);
    Render(0.1f);
    EXPECT_EQ(shown, (std::vector<std::pair<int, char32_t>>{{0, U'a'}, {1, U'b'}}));
    const int two = WhiteColumns();
    EXPECT_GT(two, 0);
    EXPECT_TRUE(typewriter->IsRevealing());

    Render(0.5f); // a long frame reveals what it covers, each character reported
    // By now 0.75 s would cover seven characters, but the text has four, so the reveal also
    // finishes within this frame.
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back(), (std::pair<int, char32_t>{3, U'd'}));
    EXPECT_GT(WhiteColumns(), two);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typewriter->IsRevealing());
}

TEST_F(TypewriterRenderTest, SkipShowsTheWholeTextAndFinishes)
{
    typewriter->Play("hello there");
    // Long enough for the first character alone, which is the one report expected after the skip.
    Render(0.15f);
    typewriter->SkipToEnd();
    EXPECT_EQ(finished, 1);
    Render(0.15f);
    EXPECT_EQ(shown.size(), 1u) << "skipped characters are not reported";
    EXPECT_EQ(label->VisibleCharacters(), -1);
    EXPECT_GT(WhiteColumns(), 40);
    typewriter->SkipToEnd();
    EXPECT_EQ(finished, 1) << "nothing left to skip";
}

} // namespace
