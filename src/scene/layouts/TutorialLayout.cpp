#include "scene/layouts/TutorialLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "foundation/presentation/SafeAreaRectTransform.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/CongratulationsView.h"
#include "screens/TutorialView.h"

namespace morsel {

using namespace kit;

namespace {

constexpr glm::vec2 kMessageSize{980, 420};

Node SafeArea(std::vector<Node> children)
{
    return parts::Attach<SafeAreaRectTransform>(Group({.name = "SafeArea", .children = std::move(children)}));
}

Node Spot(std::string name, Place place)
{
    return Group({.name = std::move(name), .place = place});
}

// Where the holes go, over the in-level screen, the home screen and the reward reveal, and
// where the messages stand. Each hole is a little larger than what it shows, and each keeps to
// the edge its element keeps to, so that it stays on it at every screen shape: the in-level
// screen's counters hang from the top left, its clients stand on the table across the whole
// width, and the table with the board, the bin and the tray stands on the bottom.
Node Placeholders()
{
    return Group(
        {.name = "Placeholders",
         .children =
             {
                 Group({.name = "Masks",
                        .children =
                            {
                                Spot("Goals", At(Anchor::TopLeft, {20, -20}, {740, 160})),
                                Spot("Clients", Band(Anchor::Bottom, 700, 1040, 5)),
                                Spot("ClientRight", At(Anchor::BottomRight, {-5, 1060}, {530, 690})),
                                Spot("ClientRightDrop", At(Anchor::BottomRight, {-5, 1060}, {530, 360})),
                                Spot("ClientLeft", At(Anchor::BottomLeft, {5, 1060}, {530, 690})),
                                Spot("ClientLeftDrop", At(Anchor::BottomLeft, {5, 1060}, {530, 360})),
                                Spot("Grid", At(Anchor::Bottom, {0, 282}, {750, 750})),
                                Spot("Bin", At(Anchor::BottomRight, {-10, 305}, {190, 210})),
                                Spot("BottomContainer", At(Anchor::Bottom, {0, 20}, {1050, 290})),
                                Spot("HomeMenu", At(Anchor::BottomLeft, {20, 30}, {330, 250})),
                                Spot("HomeShop", At(Anchor::BottomRight, {-20, 30}, {330, 250})),
                                Spot("HomeStart", At(Anchor::Bottom, {0, 280}, {670, 230})),
                                Spot("HomeProfile", At(Anchor::TopLeft, {10, -10}, {660, 190})),
                                Spot("HomeCollection", At(Anchor::TopRight, {-10, -380}, {535, 230})),
                                Spot("RewardTop", At(Anchor::Center, {0, 300}, {640, 640})),
                            }}),
                 // At the top the message covers the header and the clients' heads, at the
                 // bottom the tray and the board's lowest edge.
                 Group({.name = "Messages",
                        .children =
                            {
                                Spot("Top", At(Anchor::Bottom, {0, 1034}, kMessageSize)),
                                Spot("Middle", At(Anchor::Center, {0, 0}, kMessageSize)),
                                Spot("Bottom", At(Anchor::Bottom, {0, 10}, kMessageSize)),
                            }}),
             }});
}

// The chef's speech: a cream bubble with the chef's face, its text revealed as it is read.
Node MessagePopup()
{
    return Picture({.name = "Popup",
                    .place = At(Anchor::Center, {0, 0}, kMessageSize),
                    .sprite = "UI/panel",
                    .children = {
                        popup::TypedText({.name = "Text",
                                          .place = Fill(60, 90, 60, 60),
                                          .kind = TextKind::Body,
                                          .align = engine::HorizontalAlignment::Left}),
                        Picture({.name = "Next",
                                 .place = At(Anchor::BottomRight, {-40, 30}, {70, 54}),
                                 .sprite = "UI/arrow",
                                 .color = theme::kPlumSoft,
                                 .fit = Fit::Aspect}),
                    }});
}

Node TapCatcher()
{
    return Button({.name = "Button", .place = Fill(-200), .style = ButtonStyle::Bare});
}

template <typename View> View& Finish(engine::Object& root, const char* id)
{
    auto& view = root.AddComponent<View>();
    view.SetViewId(id);
    view.SetFadingTime(theme::kViewFade);
    view.SetOpeningSound("none");
    view.SetClosingSound("none");
    return view;
}

} // namespace

engine::Object& BuildTutorialLayout(engine::Object& canvas)
{
    engine::Object& root = Build(
        canvas,
        Screen(
            {.name = "Tutorial",
             .children = {
                 Node{.name = "Background",
                      .place = Fill(),
                      .dress =
                          [](engine::Object& object) {
                              object.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
                              object.AddComponent<engine::Mask>().SetInverted(true);
                          },
                      .children =
                          {Picture(
                               {.name = "Shade", .place = Fill(-200), .color = theme::Hex(0x1a0f1e, 0.7f)}),
                           SafeArea({Picture({.name = "Unmask", .place = Fill(), .sprite = "UI/rounded"})})}},
                 TapCatcher(),
                 SafeArea({Placeholders(), MessagePopup()}),
             }}));
    // The hole is the shape of the picture that moves over the screen.
    engine::Object& background = root.Get("Background");
    background.Require<engine::Mask>().SetShapeSource(&root.Get<engine::Image>("Background/SafeArea/Unmask"));
    Finish<TutorialView>(root, "tutorial");
    return root;
}

engine::Object& BuildCongratulationsLayout(engine::Object& canvas, const TutorialPhaseData& phase)
{
    engine::Object& root = Build(
        canvas,
        Screen({.name = "Congratulations",
                .children = {
                    Picture({.name = "Shade", .place = Fill(-200), .color = theme::Hex(0x1a0f1e, 0.7f)}),
                    Picture({.name = "Rays",
                             .place = At(Anchor::Center, {0, 330}, {1100, 1100}),
                             .sprite = "UI/rays",
                             .color = theme::Hex(0xffc93c, 0.5f),
                             .fit = Fit::Aspect}),
                    TapCatcher(),
                    SafeArea({Picture({.name = "Trophy",
                                       .place = At(Anchor::Center, {0, 380}, {420, 420}),
                                       .sprite = "Icons/trophy",
                                       .fit = Fit::Aspect}),
                              MessagePopup()}),
                }}));
    Finish<CongratulationsView>(root, "congratulations").SetPhase(phase);
    return root;
}

} // namespace morsel
