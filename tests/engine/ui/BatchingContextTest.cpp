/*
 * Checks the order in which batched draws reach the renderer behind the batching context. Draw()
 * feeds numbered squares into a BatchingContext that writes to a Transcript, which turns the calls
 * it receives into a short string. Comparing that string with the expected one shows which draws
 * were moved forward to join others of their texture, and which had to stay where they were.
 */
#include "engine/ui/BatchingContext.h"

#include "engine/render/DrawContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down what reaches the renderer: a letter per draw, the texture it names, and masks.
class Transcript final : public DrawContext
{
public:
    std::string drawn;
    void Triangles(const Texture* texture, Shading, std::span<const DrawVertex> vertices,
                   std::span<const std::uint16_t>) override
    {
        // The first vertex carries the square's index in params.x, so index 2 is written as c
        // wherever the draw ends up.
        drawn += static_cast<char>('a' + static_cast<int>(vertices.front().params.x));
        drawn += texture == First() ? '1' : '2';
        drawn += ' ';
    }
    void BeginMask(const Texture*, std::span<const DrawVertex>, std::span<const std::uint16_t>, bool) override
    {
        drawn += "[ ";
    }
    void EndMask() override { drawn += "] "; }

    // These pointers serve only as two identities to compare; no Texture lies behind them, so
    // nothing may dereference them. Two separate objects are needed because distinct objects have
    // distinct addresses, even with equal values.
    static const Texture* First() { return reinterpret_cast<const Texture*>(&kFirst); }
    static const Texture* Second() { return reinterpret_cast<const Texture*>(&kSecond); }

private:
    alignas(64) static constexpr char kFirst = 0;
    alignas(64) static constexpr char kSecond = 0;
};

// A draw of a square of side 10 at x, named by its place in the calls.
struct Square
{
    float x;
    const Texture* texture;
};

// The default maskAfter of -1 matches no index, so no mask is drawn.
std::string Draw(const std::vector<Square>& squares, int maskAfter = -1)
{
    Transcript transcript;
    BatchingContext batching;
    batching.Begin(transcript);
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 2, 3, 0};
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const float x = squares[i].x;
        const glm::vec4 name{static_cast<float>(i), 0, 0, 0};
        // The corners live for one turn of the loop, while a draw can be held back until Finish(),
        // so the context must not keep pointing at them after Triangles() returns.
        const DrawVertex corners[4] = {{{x, 0}, {0, 0}, {1, 1, 1, 1}, name},
                                       {{x, 10}, {0, 1}, {1, 1, 1, 1}, name},
                                       {{x + 10, 10}, {1, 1}, {1, 1, 1, 1}, name},
                                       {{x + 10, 0}, {1, 0}, {1, 1, 1, 1}, name}};
        batching.Triangles(squares[i].texture, Shading::Plain, corners, kIndices);
        if (static_cast<int>(i) == maskAfter) {
            // An empty mask is enough here: only its place between the draws matters.
            batching.BeginMask(nullptr, corners, kIndices, false);
            batching.EndMask();
        }
    }
    // Draws still held back reach the transcript here, so it may be read only afterwards.
    batching.Finish();
    return transcript.drawn;
}

TEST(BatchingContextTest, GathersDrawsOfATextureOnlyPastThoseTheyDoNotOverlap)
{
    const Texture* one = Transcript::First();
    const Texture* two = Transcript::Second();
    struct Case
    {
        const char* what;
        std::vector<Square> squares;
        int maskAfter;
        const char* drawn;
    };
    // In the first row c (20 to 30) does not touch b (0 to 10), so it may pass b and join a. In
    // the second, c (8 to 18) overlaps b (5 to 15) and must stay after it. In the third, d passes
    // c, which is far away, but stays behind a and b, which it overlaps. In the last, c would be
    // free to join a but for the mask.
    const Case cases[] = {
        {"cells side by side, each a frame and a picture on it: two batches",
         {{0, one}, {0, two}, {20, one}, {20, two}, {40, one}, {40, two}},
         -1,
         "a1 c1 e1 b2 d2 f2 "},
        {"a picture over another of the other texture stays above it",
         {{0, one}, {5, two}, {8, one}},
         -1,
         "a1 b2 c1 "},
        {"overlapping pictures of one texture keep their order",
         {{0, two}, {5, two}, {30, one}, {2, two}},
         -1,
         "a2 b2 d2 c1 "},
        {"nothing moves across a mask", {{0, one}, {20, two}, {40, one}, {60, two}}, 1, "a1 b2 [ ] c1 d2 "},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Draw(test.squares, test.maskAfter), test.drawn) << test.what;
}

} // namespace
