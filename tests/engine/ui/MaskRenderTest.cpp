/*
 * Renders masks over a 64x64 target and checks which pixels of the masked content survive. In the
 * first fixture a green graphic shapes the mask and a red child covers everything, so each colour
 * tells which layer is seen: red the child, green the mask's own graphic, black neither. Tests
 * change the mask or the hierarchy, call Render and probe points inside and outside the shape. The
 * second group takes the shape from a graphic on another object and changes that object between
 * renders.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "support/SceneRenderFixture.h"

using namespace engine;
using testing_support::Near;

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kBlack{0, 0, 0, 1};

// A green mask square in the middle (16..48) holding a red child over the whole target.
struct MaskRenderTest : testing_support::SceneRenderFixture
{
    Object* holder = nullptr;
    Image* shape = nullptr;
    Mask* mask = nullptr;
    Object* child = nullptr;

    void SetUp() override
    {
        SceneRenderFixture::SetUp();
        holder = &Place("Mask", {16, 16}, {32, 32});
        shape = &holder->AddComponent<Image>();
        shape->SetColor(kGreen);
        mask = &holder->AddComponent<Mask>();
        // The position is in target pixels, not relative to the holder, so the child reaches past
        // the mask on all sides and there is something to clip.
        child = &Place("Child", {0, 0}, {64, 64}, holder);
        child->AddComponent<Image>().SetColor(kRed);
    }
};

TEST_F(MaskRenderTest, AMaskClipsItsChildToItsShape)
{
    Render();
    EXPECT_TRUE(Near(Pixel(32, 32), kRed)) << "the child covers the mask's graphic";
    EXPECT_TRUE(Near(Pixel(8, 8), kBlack)) << "clipped outside the mask";
    // Level with the mask but to its right, so clipping by rows alone would not pass.
    EXPECT_TRUE(Near(Pixel(56, 32), kBlack));
}

TEST_F(MaskRenderTest, AnInverseMaskShowsTheChildOnlyOutsideAndMayHideItsGraphic)
{
    mask->SetInverted(true);
    mask->SetShowMaskGraphic(false);
    Render();
    EXPECT_TRUE(Near(Pixel(32, 32), kBlack)) << "a hole where the mask is, its graphic hidden";
    EXPECT_TRUE(Near(Pixel(8, 8), kRed));
    EXPECT_TRUE(Near(Pixel(56, 32), kRed));
    // The point query follows the inversion too and agrees with the pixels drawn at the same
    // places.
    EXPECT_TRUE(mask->IsVisibleAt({8, 8}));
    EXPECT_FALSE(mask->IsVisibleAt({32, 32}));
}

TEST_F(MaskRenderTest, AnInvisibleGraphicStillMasksAndGroupsFadeWhatTheyHold)
{
    // With alpha 0 the graphic adds no green, yet its rectangle still decides where the child
    // shows. The child's group then halves red over black, which gives 0.5.
    shape->SetColor({0, 1, 0, 0});
    child->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Render();
    EXPECT_TRUE(Near(Pixel(32, 32), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(8, 8), kBlack));
}

TEST_F(MaskRenderTest, MasksNestAndAnInactiveMaskObjectDrawsNothing)
{
    // An inverted mask inside the mask: a ring of red.
    Object& inner = Place("Inner", {28, 28}, {8, 8}, holder);
    inner.AddComponent<Image>();
    auto& hole = inner.AddComponent<Mask>();
    hole.SetInverted(true);
    hole.SetShowMaskGraphic(false);
    // The child must sit under the inner mask to be clipped by both. Passing true keeps its place
    // on the target, so it still covers all of it.
    child->SetParent(&inner, true);
    Render();
    // Inside the outer square (16 to 48) and outside the inner one (28 to 36), the one region that
    // both masks let through.
    EXPECT_TRUE(Near(Pixel(20, 20), kRed));
    EXPECT_TRUE(Near(Pixel(32, 32), kGreen)) << "the outer mask's graphic shows through the hole";
    EXPECT_TRUE(Near(Pixel(8, 8), kBlack));

    // Switches off everything beneath it as well, including the child, now two levels down.
    holder->SetActive(false);
    Render();
    EXPECT_TRUE(Near(Pixel(20, 20), kBlack));
}

// A darkened screen with a hole over a moving target: the mask sits on a container
// and takes its shape from a hole object deeper down.
using ShapeSourceRenderTest = testing_support::SceneRenderFixture;

TEST_F(ShapeSourceRenderTest, AMaskShapedByAnotherGraphicCutsAMovingHole)
{
    Object& background = Place("Background", {0, 0}, {64, 64});
    // This object has no graphic of its own; the mask's shape comes from SetShapeSource below.
    auto& mask = background.AddComponent<Mask>();
    mask.SetInverted(true);
    Place("Dim", {0, 0}, {64, 64}, &background).AddComponent<Image>().SetColor({1, 0, 0, 1});
    Object& frame = Place("Frame", {0, 0}, {64, 64}, &background);
    Object& hole = Place("Hole", {16, 16}, {16, 16}, &frame);
    auto& holeShape = hole.AddComponent<Image>();
    holeShape.SetColor({1, 1, 1, 0}); // shapes the hole, shows nothing itself
    mask.SetShapeSource(&holeShape);
    Render();
    EXPECT_TRUE(Near(Pixel(24, 24), {0, 0, 0, 1})) << "the hole";
    EXPECT_TRUE(Near(Pixel(40, 40), {1, 0, 0, 1}));
    EXPECT_FALSE(mask.IsVisibleAt({24, 24}));

    // The hole now covers 40 to 56. Nothing is called on the mask, so Render has to pick up the
    // new place from the shape itself.
    hole.Rect().SetPosition({40, 40, 0});
    Render();
    EXPECT_TRUE(Near(Pixel(24, 24), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(44, 44), {0, 0, 0, 1})) << "the hole moved";

    // An inverted mask hides what lies inside its shape. With an empty shape nothing is inside, so
    // the whole red layer shows.
    hole.Rect().SetLocalScale({0, 0, 1});
    Render();
    EXPECT_TRUE(Near(Pixel(44, 44), {1, 0, 0, 1})) << "a hole scaled to nothing hides nothing";
    hole.SetActive(false);
    Render();
    EXPECT_TRUE(Near(Pixel(44, 44), {1, 0, 0, 1}));
}

} // namespace
