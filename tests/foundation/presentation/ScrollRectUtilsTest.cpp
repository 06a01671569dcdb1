/*
 * Lays out a vertical list by hand, snaps it to a cell far down its content and checks both the
 * content's offset and the cell's resulting position. The layout needs one frame before positions
 * are read.
 */
#include "foundation/presentation/ScrollRectUtils.h"

#include "engine/ui/ScrollRect.h"
#include "support/GameScene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

// Anchors and pivot are both the parent's top left corner, so the position is an offset from there
// and a negative y goes down.
engine::Object& Place(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size)
{
    engine::Object& object = parent.AddChild(name);
    object.Rect().SetAnchors({0, 1}, {0, 1});
    object.Rect().SetPivot({0, 1});
    object.Rect().SetAnchoredPosition(at);
    object.Rect().SetSizeDelta(size);
    return object;
}

TEST(ScrollRectUtilsTest, SnappingBringsTheChildToTheContentsOriginAlongTheScrollingAxisOnly)
{
    testing_support::GameScene game;
    // A vertical list 800 high on screen from y = 200, showing the top of a 2000-high content.
    engine::Object& view = game.scene.CreateObject("Scroll View");
    view.Rect().SetAnchors({0, 0}, {0, 0});
    view.Rect().SetPivot({0, 0});
    view.Rect().SetAnchoredPosition({100, 200});
    view.Rect().SetSizeDelta({400, 800});
    engine::Object& content = view.AddChild("Content");
    content.Rect().SetAnchors({0, 1}, {1, 1});
    content.Rect().SetPivot({0.5f, 1});
    content.Rect().SetSizeDelta({0, 2000});
    engine::Object& cell = Place(content, "Level 7", {50, -900}, {300, 200});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    game.Frames(1);
    // Taken before the snap: the cell is 50 in from the content's left edge, so a snap that also
    // moved x would show here.
    const float cellX = cell.Rect().Position().x;

    ScrollRectUtils::SnapTo(scroll, cell.Rect());
    // The cell's top is 900 below the content's top, so the content moves up by 900. The view's
    // top is at 200 + 800 = 1000, where the cell's top must then be.
    EXPECT_NEAR(content.Rect().AnchoredPosition().y, 900, 1e-3f);
    EXPECT_NEAR(content.Rect().AnchoredPosition().x, 0, 1e-3f) << "the list does not scroll sideways";
    EXPECT_NEAR(cell.Rect().Position().y, 1000, 1e-3f) << "the cell's top at the view's top";
    EXPECT_NEAR(cell.Rect().Position().x, cellX, 1e-3f);
}

} // namespace
