/*
 * Describes the board, the tray and the crystal ball as nodes, each a picture whose dress
 * callbacks attach the layout groups and the play components once the node is built.
 */
#include "scene/layouts/BoardLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "play/BottomContainer.h"
#include "play/CrystalBall.h"
#include "play/Grid.h"
#include "scene/kit/Widgets.h"

namespace morsel {

using namespace kit;

namespace {

// The gap between board cells, and the board's rim around them (the shadow adds to the bottom).
constexpr float kCellSpacing = 12;
// On a 700 x 720 board these insets leave a square: 700 - 2 * 26 = 648 across, and 720 - 26 - 46 =
// 648 up.
constexpr float kRim = 26;
constexpr float kShadow = 20;

} // namespace

Node BoardNode(Place place)
{
    return Picture({
        .name = "Board",
        .place = place,
        .sprite = "UI/board",
        .children = {{
            .name = "Grid",
            .place = Fill(kRim, kRim + kShadow, kRim, kRim),
            .dress =
                [](engine::Object& object) {
                    auto& layout = object.AddComponent<engine::GridLayoutGroup>();
                    layout.SetSpacing({kCellSpacing, kCellSpacing});
                    // Children run left to right from the bottom row up. With five columns, the
                    // child at index 7 lands in the third column of the second row from the
                    // bottom.
                    layout.SetStartCorner(engine::GridLayoutGroup::Corner::LowerLeft);
                    layout.SetStartAxis(engine::GridLayoutGroup::Axis::Horizontal);
                    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                    object.AddComponent<Grid>();
                },
        }},
    });
}

Node TrayNode(Place place)
{
    return Picture({
        .name = "Tray",
        .place = place,
        .sprite = "UI/tray",
        .children = {{
            .name = "BottomContainer",
            .place = Fill(20),
            .dress =
                [](engine::Object& object) {
                    object.AddComponent<engine::HorizontalLayoutGroup>();
                    object.AddComponent<BottomContainer>();
                },
        }},
    });
}

Node CrystalBallNode(Place place)
{
    Node ball =
        Picture({.name = "CrystalBall", .place = place, .sprite = "UI/crystal_ball", .fit = Fit::Aspect});
    // Wraps the dress that Picture made, which adds the image. The capture must be a copy, as
    // ball.dress is being replaced and a reference would make the callback call itself.
    ball.dress = [base = ball.dress](engine::Object& object) {
        base(object);
        // The middle of the glass, a little above the middle of the picture.
        Place({.anchorMin = {0.5f, 0.57f}, .anchorMax = {0.5f, 0.57f}, .size = {0, 0}})
            .ApplyTo(object.AddChild("Center"));
        // Added last, when the image and the Center child are already there.
        object.AddComponent<CrystalBall>();
    };
    return ball;
}

} // namespace morsel
