/*
 * Describes two screens as node trees, has Build turn each into objects under the canvas, and then
 * adds the view component to the finished root. The upgrades popup stacks three rows of the same
 * make in the shared popup frame, while the transition is a single picture in the sky colour. Both
 * views get an id and the common fade time before the root is returned.
 */
#include "scene/layouts/UpgradesLayout.h"

#include "scene/layouts/ScreenParts.h"
#include "screens/TransitionView.h"
#include "screens/UpgradesView.h"

namespace morsel {

using namespace kit;

namespace {

// Rows differ only in their name and slot. The title, description and world texts get no wording
// here, and the picture gets no address.
Node UpgradeRow(std::string name, int row)
{
    // Slots count from zero and lie 350 apart for a height of 330, which leaves a gap of 20: slot
    // 0 is at -190, slot 1 at -540, slot 2 at -890.
    return Picture({
        .name = std::move(name),
        .place = At(Anchor::Top, {0, -190 - 350 * static_cast<float>(row)}, {840, 330}),
        .sprite = "UI/panel_inner",
        .children =
            {
                parts::AddressablePicture("Picture", At(Anchor::Left, {30, 0}, {220, 220})),
                Text({.name = "Title",
                      .place = At(Anchor::TopLeft, {280, -24}, {520, 70}),
                      .kind = TextKind::Heading,
                      .align = engine::HorizontalAlignment::Left,
                      .wrap = false}),
                // Room for three lines, read from just under the title whatever their count.
                Text({.name = "Description",
                      .place = At(Anchor::TopLeft, {280, -98}, {520, 136}),
                      .kind = TextKind::Small,
                      .color = theme::kPlumSoft,
                      .align = engine::HorizontalAlignment::Left,
                      .valign = engine::VerticalAlignment::Top}),
                Text({.name = "World",
                      .place = At(Anchor::BottomLeft, {280, 20}, {520, 60}),
                      .kind = TextKind::Small,
                      .color = theme::kPurple,
                      .align = engine::HorizontalAlignment::Left,
                      .wrap = false}),
                // On the picture's corner, leaving the line under the text to the world's name.
                Picture({.name = "Owned",
                         .place = At(Anchor::BottomLeft, {172, 16}, {96, 96}),
                         .sprite = "UI/check",
                         .fit = Fit::Aspect}),
            },
    });
}

} // namespace

engine::Object& BuildUpgradesLayout(engine::Object& canvas)
{
    // The slot number places a row, not its order in this list. A fourth row would start at -1240,
    // so the height of 1320 would have to grow with it.
    engine::Object& root = Build(canvas, parts::PopupFrame("Upgrades", {940, 1320}, "Upgrades.Title",
                                                           {UpgradeRow("Grid1", 0), UpgradeRow("Grid2", 1),
                                                            UpgradeRow("CrystalBall", 2)}));
    auto& view = root.AddComponent<UpgradesView>();
    view.SetViewId("upgrades");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

engine::Object& BuildTransitionLayout(engine::Object& canvas)
{
    engine::Object& root = Build(
        canvas, Screen({.name = "Transition", .children = {Picture({.name = "Sky", .color = theme::kSky})}}));
    auto& view = root.AddComponent<TransitionView>();
    view.SetViewId("transition");
    view.SetFadingTime(theme::kViewFade);
    // The upgrades popup sets neither sound and so keeps what its view starts with; this screen
    // names "none" for both.
    view.SetOpeningSound("none");
    view.SetClosingSound("none");
    return root;
}

} // namespace morsel
