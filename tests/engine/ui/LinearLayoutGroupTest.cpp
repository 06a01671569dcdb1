#include "engine/text/FontLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

using LinearLayoutGroupTest = UiFixture;

LayoutElement& Sized(Object& object, glm::vec2 min, glm::vec2 preferred, glm::vec2 flexible = {-1, -1})
{
    LayoutElement& element = object.AddComponent<LayoutElement>();
    element.SetMinSizes(min);
    element.SetPreferredSizes(preferred);
    element.SetFlexibleSizes(flexible);
    return element;
}

TEST_F(LinearLayoutGroupTest, AListGrowsItsContentAndNestedRowsShareTheirWidth)
{
    // A scroll view's content: a column of cards that sizes itself to them.
    Object& content = Place(canvas, "Content", {0, 0, 600, 0}, false);
    content.Rect().SetAnchors({0, 1}, {0, 1});
    content.Rect().SetPivot({0, 1});
    content.Rect().SetAnchoredPosition({0, 0});
    VerticalLayoutGroup& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({20, 20, 30, 10});
    column.SetSpacing(10);
    column.SetForcesExpand(1, false);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);

    Object& first = Place(content, "First", {0, 0, 10, 10}, false);
    Sized(first, {-1, 50}, {-1, 100});
    Object& row = Place(content, "Row", {0, 0, 10, 10}, false);
    HorizontalLayoutGroup& cells = row.AddComponent<HorizontalLayoutGroup>();
    cells.SetSpacing(20);
    cells.SetForcesExpand(1, false);
    Object& narrow = Place(row, "Narrow", {0, 0, 10, 10}, false);
    Sized(narrow, {-1, -1}, {-1, 200}, {1, -1});
    Object& wide = Place(row, "Wide", {0, 0, 10, 10}, false);
    Sized(wide, {-1, -1}, {-1, 150}, {2, -1});

    EXPECT_TRUE(Near(content.Rect().Size(), {600, 30 + 100 + 10 + 200 + 10}));
    EXPECT_EQ(ScreenRect(first), (Rect{20, 1920 - 130, 560, 100}));
    EXPECT_EQ(ScreenRect(row), (Rect{20, 1920 - 340, 560, 200}));
    EXPECT_EQ(ScreenRect(narrow), (Rect{20, 1920 - 340, 180, 200})) << "540 shared 1:2";
    EXPECT_EQ(ScreenRect(wide), (Rect{220, 1920 - 290, 360, 150})) << "at the top of the row";

    // A card more, in the same frame: the content is right when read.
    Object& last = Place(content, "Last", {0, 0, 10, 10}, false);
    Sized(last, {-1, -1}, {-1, 40});
    EXPECT_EQ(content.Rect().Size().y, 350 + 50);
    EXPECT_EQ(ScreenRect(last).y, 1920 - 390);

    // A nested change reaches the column: the row's tallest cell shrinks.
    narrow.GetComponent<LayoutElement>()->SetPreferredSizes({-1, 100});
    EXPECT_EQ(content.Rect().Size().y, 350);
    Frame();
    EXPECT_FALSE(scene.Layout().IsPending());
}

TEST_F(LinearLayoutGroupTest, AChildResetAfterItWasAddedKeepsItsPlaceInTheColumn)
{
    // As a pool hands out cards: adopted, then their transform reset, which reads the layout
    // (and so places the card) before moving it to its parent's middle.
    Object& content = Place(canvas, "Content", {0, 0, 600, 1000}, false);
    VerticalLayoutGroup& column = content.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetControlsChildSize(1, false);
    column.SetForcesExpand(1, false);
    for (int i = 0; i < 3; ++i)
        Place(content, "Card" + std::to_string(i), {0, 0, 10, 100}, false).Rect().ResetLocal();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ScreenRect(content.Child(i)), (Rect{0, 1000 - 100 - 110.0f * i, 600, 100})) << i;
}

TEST_F(LinearLayoutGroupTest, ARowTooShortForPreferredSizesShrinksEachChildTowardsItsMinimum)
{
    Object& bar = Place(canvas, "Bar", {0, 0, 150, 50}, false);
    HorizontalLayoutGroup& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.SetForcesExpand(0, false);
    Sized(Place(bar, "A", {0, 0, 1, 1}, false), {50, -1}, {100, -1});
    Sized(Place(bar, "B", {0, 0, 1, 1}, false), {50, -1}, {100, -1});
    EXPECT_EQ(ScreenRect(bar.Child(0)), (Rect{0, 0, 75, 50}));
    EXPECT_EQ(ScreenRect(bar.Child(1)), (Rect{75, 0, 75, 50}));

    // With room to spare and no flexibility, the children sit by the alignment.
    bar.Rect().SetSizeDelta({400, 50});
    row.SetChildAlignment(Alignment::MiddleRight);
    EXPECT_EQ(ScreenRect(bar.Child(0)).x, 200);

    // Children the row does not size keep theirs and are only moved.
    row.SetControlsChildSize(0, false);
    row.SetControlsChildSize(1, false);
    Object& icon = Place(bar, "Icon", {0, 0, 30, 20}, false);
    EXPECT_TRUE(Near(ScreenRect(icon).Size(), {30, 20}));
    EXPECT_EQ(ScreenRect(icon).x, 370);
    EXPECT_EQ(ScreenRect(icon).y, 15) << "centred on the cross axis";
}

TEST_F(LinearLayoutGroupTest, TextsAndPicturesAskForTheirOwnSize)
{
    scene.System<FontLibrary>().SetAssetsFolder(MORSEL_TEST_ASSETS);
    Object& pill = Place(canvas, "Pill", {0, 0, 10, 60}, false);
    Label& label = pill.AddComponent<Label>();
    label.SetWrapping(false);
    label.SetText("12");
    pill.AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
    const float shortWidth = pill.Rect().Size().x;
    EXPECT_GT(shortWidth, 20);
    label.SetText("12 345");
    Frame(); // the new text tells the fitter, which resizes at the frame's layout
    EXPECT_GT(pill.Rect().Size().x, shortWidth * 2);
    EXPECT_NEAR(pill.Rect().Size().x, label.PreferredSize().x, 1e-3);

    Object& bar = Place(canvas, "Bar", {0, 100, 1000, 100}, false);
    HorizontalLayoutGroup& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.SetForcesExpand(0, false);
    auto sprite = std::make_shared<Sprite>();
    sprite->region = {0, 0, 64, 32};
    sprite->border = {10, 5, 6, 5};
    Image& icon = Place(bar, "Icon", {0, 0, 1, 1}, false).AddComponent<Image>();
    icon.SetSprite(sprite);
    Image& frame = Place(bar, "Frame", {0, 0, 1, 1}, false).AddComponent<Image>();
    frame.SetSprite(sprite);
    frame.SetType(ImageType::Sliced);
    EXPECT_EQ(ScreenRect(icon.GetObject()).width, 64) << "a picture asks for its size";
    EXPECT_EQ(ScreenRect(frame.GetObject()).width, 16) << "a sliced one for its borders";
}

// A text that once had to shrink in a narrow slot of a row asks for its full size again, rather
// than for the size it shrank to.
TEST_F(LinearLayoutGroupTest, AShrunkTextInARowGrowsBackToItsLargestSize)
{
    scene.System<FontLibrary>().SetAssetsFolder(MORSEL_TEST_ASSETS);
    Object& bar = Place(canvas, "Bar", {0, 0, 1000, 100}, false);
    bar.AddComponent<HorizontalLayoutGroup>().SetForcesExpand(0, false);
    Label& label = Place(bar, "Amount", {0, 0, 10, 100}, false).AddComponent<Label>();
    TextStyle style = label.Style();
    style.wrap = false;
    style.autoSize = true;
    style.minSize = 20;
    style.maxSize = 40;
    label.SetStyle(style);
    label.SetText("12 345");
    Frame();
    EXPECT_FLOAT_EQ(label.ShownFontSize(), 40);
    EXPECT_NEAR(label.GetObject().Rect().Size().x, label.PreferredSize().x, 1e-3);
}

} // namespace
