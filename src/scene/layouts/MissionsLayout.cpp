/*
 * Builds two screens around the same mission row: the missions popup with a list of rows and a
 * refresh button, and a banner with a single row for a completed mission. MissionRow describes the
 * row with its gift button, and each screen then fits it in its own way, by a layout group in the
 * popup and by a replaced place in the banner. Build turns the descriptions into objects, and the
 * view is added to the root afterwards.
 */
#include "scene/layouts/MissionsLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/content/Constants.h"
#include "foundation/presentation/SafeAreaRectTransform.h"
#include "scene/kit/InterfaceSprites.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/MissionNotificationView.h"
#include "screens/MissionsView.h"
#include "screens/cells/MissionCell.h"
#include "screens/widgets/Gift.h"

namespace morsel {

using namespace kit;

namespace {

// Used for the row's own size, for its layout element and for the banner's band, so the row is
// equally high in both screens.
constexpr float kRowHeight = 196;

// A picture made into a button: it has to be touchable to receive taps. It starts on the closed
// sprite, and Gift is handed both sprites so that it can swap them.
Node GiftButton(Place place)
{
    Node gift = Picture({.name = "RewardButton",
                         .place = place,
                         .sprite = "UI/gift_closed",
                         .fit = Fit::Aspect,
                         .touchable = true});
    gift = parts::Attach<engine::Button>(std::move(gift));
    return parts::Attach<Gift>(std::move(gift), [](Gift& box) {
        // The sprites are fetched inside the callback, so the current set is asked when the row is
        // built, not when it is described.
        box.SetSprites(InterfaceSprites::Current().Get("UI/gift_closed"),
                       InterfaceSprites::Current().Get("UI/gift_open"));
    });
}

// A mission's row: what to do above, how far it is and what it pays below, and the gift once it
// is done above the pay.
Node MissionRow(std::string name, float width)
{
    // The two lower texts share a line without meeting. In an 860 wide row the progress ends at
    // 860 - 260 = 600, and the reward starts at 860 - 250 = 610 and ends 30 from the right, which
    // gives it 220. The reward's left inset is worked out from the width passed in, so it stays
    // put if the row is later stretched.
    Node row = Picture({.name = std::move(name),
                        .place = At(Anchor::Center, {0, 0}, {width, kRowHeight}),
                        .sprite = "UI/pill",
                        .children = {
                            Text({.name = "DescriptionText",
                                  .place = Fill(44, 80, 180, 18),
                                  .kind = TextKind::Body,
                                  .align = engine::HorizontalAlignment::Left}),
                            Text({.name = "CompletionText",
                                  .place = Fill(44, 18, 260, 120),
                                  .kind = TextKind::Number,
                                  .color = theme::kPurple,
                                  .align = engine::HorizontalAlignment::Left,
                                  .wrap = false}),
                            Text({.name = "RewardText",
                                  .place = Fill(width - 250, 18, 30, 120),
                                  .kind = TextKind::Number,
                                  .align = engine::HorizontalAlignment::Right,
                                  .wrap = false}),
                            GiftButton(At(Anchor::TopRight, {-46, -10}, {110, 110})),
                        }});
    row = parts::Attach<MissionCell>(std::move(row), [](MissionCell& cell) {
        // Require relies on the row being a Picture, which brings the image; a plain group in its
        // place would have none to give the shine to.
        auto& image = cell.GetObject().Require<engine::Image>();
        image.SetShine(true);
        image.SetShineTiming(0.8f, 2.5f);
    });
    // Minimum and preferred height are equal, so the list can't squeeze the row; -1 leaves the
    // width to the list.
    return parts::Attach<engine::LayoutElement>(std::move(row), [](engine::LayoutElement& element) {
        element.SetMinSizes({-1, kRowHeight});
        element.SetPreferredSizes({-1, kRowHeight});
    });
}

} // namespace

engine::Object& BuildMissionsLayout(engine::Object& canvas)
{
    std::vector<Node> rows;
    rows.reserve(Constants::MISSION_COUNT);
    // The cells are named from 1, so the first is MissionCell1 and the last carries the count
    // itself. The banner's single cell has no number.
    for (int i = 0; i < Constants::MISSION_COUNT; ++i)
        rows.push_back(MissionRow("MissionCell" + std::to_string(i + 1), 860));
    // The list has 1520 - 230 - 140 = 1150 of height. Five rows with their gaps take 5 x 196 + 4 x
    // 22 = 1068, while six would take 1286, so a higher mission count needs a taller popup or
    // lower rows. The bottom inset of 230 keeps the list clear of the refresh button, which ends
    // at 200.
    engine::Object& root = Build(canvas,
                                 parts::PopupFrame(
                                     "Missions", {980, 1520}, "Missions.Title",
                                     {
                                         Group({.name = "Content",
                                                .place = Fill(40, 230, 40, 140),
                                                .children = {Node{.name = "MissionContainer",
                                                                  .place = Fill(),
                                                                  .dress =
                                                                      [](engine::Object& object) {
                                                                          auto& list = object.AddComponent<
                                                                              engine::VerticalLayoutGroup>();
                                                                          list.SetSpacing(22);
                                                                          list.SetControlsChildSize(0, true);
                                                                          list.SetControlsChildSize(1, true);
                                                                          // Rows are stretched to the list's full width but
                                                                          // not its height, so spare room stays below the last
                                                                          // one.
                                                                          list.SetForcesExpand(0, true);
                                                                          list.SetForcesExpand(1, false);
                                                                          list.SetChildAlignment(
                                                                              engine::Alignment::UpperCenter);
                                                                      },
                                                                  .children = std::move(rows)}}}),
                                         Button({.name = "RefreshButton",
                                                 .place = At(Anchor::Bottom, {0, 50}, {740, 150}),
                                                 .style = ButtonStyle::Purple,
                                                 .text = " "}),
                                     }));
    auto& view = root.AddComponent<MissionsView>();
    view.SetViewId("missions");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

// Uses no popup frame, so there is no shade behind the banner. The banner itself is a button, and
// is still named Popup like the panel of the framed screens.
engine::Object& BuildMissionNotificationLayout(engine::Object& canvas)
{
    // Across the screen's whole width, so that on a wide screen it covers the purses under it
    // whole rather than cutting through them.
    Node banner = Picture({.name = "Popup",
                           .place = Band(Anchor::Top, 370, -20, 20),
                           .sprite = "UI/panel",
                           .touchable = true,
                           .children = {Text({.name = "Title",
                                              .place = Band(Anchor::Top, 70, -24, 40),
                                              .key = "Missions.Complete",
                                              .kind = TextKind::Heading,
                                              .color = theme::kGreen,
                                              .wrap = false}),
                                        MissionRow("MissionCell", 920)}});
    // The row must stay the banner's last child, as back() picks it. Its centred place is swapped
    // for a band across the banner, so the 920 passed above now only sets the reward's left inset,
    // 920 - 250 = 670. The row covers 40 to 236 from the bottom, and the title starts at 370 - 24
    // - 70 = 276.
    banner.children.back().place = Band(Anchor::Bottom, kRowHeight, 40, 40);
    // The safe area group lies between the screen and the banner, so the banner is placed within
    // that area.
    engine::Object& root =
        Build(canvas, Screen({.name = "MissionNotification",
                              .children = {parts::Attach<SafeAreaRectTransform>(Group(
                                  {.name = "SafeArea",
                                   .children = {parts::Attach<engine::Button>(std::move(banner))}}))}}));
    auto& view = root.AddComponent<MissionNotificationView>();
    view.SetViewId("mission_notification");
    view.SetFadingTime(theme::kViewFade);
    view.SetOpeningSound("none");
    view.SetClosingSound("none");
    // Set here alone: the missions popup is given no duration.
    view.SetDuration(2);
    return root;
}

} // namespace morsel
