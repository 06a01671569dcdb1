#include "scene/layouts/GameLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/presentation/SafeAreaRectTransform.h"
#include "foundation/presentation/SkyExtension.h"
#include "foundation/presentation/TurnsLeftAnimation.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/BoardLayout.h"
#include "scene/layouts/PopupFrame.h"
#include "scene/templates/ClientTemplates.h"
#include "screens/BossAlertView.h"
#include "screens/GameView.h"

namespace morsel {

using namespace kit;

namespace {

constexpr float kLandscapeHeight = 900;
constexpr float kLandscapeAspect = 1080.0f / kLandscapeHeight;
// Above the scenery, up past the top of the tallest screen; it overlaps the picture a little so
// that no seam shows between them.
constexpr float kSkyHeight = 2400;
constexpr float kSkySeam = 2;
constexpr float kBelowSafeArea = 400;
constexpr float kTableHeight = 1084; // from the table's edge to the bottom
// The scenery and the clients stand on the table's edge, so a tall screen opens sky above them
// rather than a gap under them.
constexpr float kLandscapeUnderTable = 64;
constexpr float kHeaderTop = 36;
constexpr float kCounterHeight = 112;

// A counter of the header: a capsule with its icon and a number that punches when it changes.
Node HeaderCounter(std::string name, std::string textName, float left, std::string icon)
{
    return Picture({
        .name = std::move(name),
        .place = At(Anchor::Left, {left, 0}, {330, kCounterHeight}),
        .sprite = "UI/pill",
        .children =
            {
                Picture({.name = "Icon",
                         .place = At(Anchor::Left, {22, 4}, {96, 96}),
                         .sprite = std::move(icon),
                         .fit = Fit::Aspect}),
                Text({.name = std::move(textName),
                      .place = Fill(130, 10, 30, 6),
                      .text = "0",
                      .kind = TextKind::Number,
                      .literal = true,
                      .wrap = false}),
            },
    });
}

Node Header()
{
    return Group({
        .name = "Header",
        .place = Band(Anchor::Top, kCounterHeight, -kHeaderTop),
        .children = {Group({
            .name = "Header",
            .children =
                {
                    HeaderCounter("ClientsLeftContainer", "ClientsLeftText", 40, "Icons/client"),
                    HeaderCounter("TurnsLeftContainer", "TurnsLeftText", 410, "Icons/hourglass"),
                    Button({.name = "SettingsButton",
                            .place = At(Anchor::Right, {-40, 0}, {112, 112}),
                            .style = ButtonStyle::Round,
                            .icon = "Icons/settings"}),
                },
        })},
    });
}

// The wooden table under the board, with its lighter edge.
Node Table()
{
    return Group({
        .name = "Table",
        .place = Band(Anchor::Bottom, kTableHeight),
        .children =
            {
                // Down past the safe area: the table, not the sky, runs under a home bar.
                Picture({.name = "Wood",
                         .place = Fill(0, -kBelowSafeArea, 0, 0),
                         .sprite = "UI/wood",
                         .fit = Fit::Tiled}),
                Picture(
                    {.name = "Edge", .place = Band(Anchor::Top, 44, 10, -20), .color = theme::Hex(0xf0b579)}),
                BoardNode(At(Anchor::Top, {0, -62}, {700, 720})),
                CrystalBallNode(At(Anchor::TopLeft, {16, -580}, {160, 176})),
                Button({
                    .name = "BinButton",
                    .place = At(Anchor::TopRight, {-30, -590}, {140, 160}),
                    .style = ButtonStyle::Bare,
                    .children =
                        {
                            Picture(
                                {.name = "Bin", .place = Fill(6), .sprite = "UI/bin", .fit = Fit::Aspect}),
                            Group({.name = "Center", .place = At(Anchor::Center, {0, 10}, {10, 10})}),
                        },
                }),
                TrayNode(At(Anchor::Bottom, {0, 20}, {1000, 280})),
            },
    });
}

// Effect notices stack up from the table at the left edge, over the clients rather than the
// board, each sliding in from outside the screen.
Node Notifications()
{
    return Dressed(
        Group({.name = "NotificationsContainer", .place = At(Anchor::BottomLeft, {0, 1090}, {400, 400})}),
        [](engine::Object& object) {
            auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
            column.SetSpacing(16);
            column.SetControlsChildSize(0, false);
            column.SetControlsChildSize(1, false);
            column.SetForcesExpand(0, false);
            column.SetForcesExpand(1, false);
            column.SetChildAlignment(engine::Alignment::LowerLeft);
        });
}

// A red pulse over the whole screen with its banner; the view hides it until the boss comes.
Node BossAlert()
{
    Node
        alert =
            Group(
                {
                    .name = "BossAlertView",
                    .children =
                        {
                            Picture(
                                {.name = "Tint", .place = Fill(-200), .color = theme::Hex(0xd1434f, 0.45f)}),
                            Picture(
                                {
                                    .name = "Banner",
                                    .place = At(Anchor::Center, {0, 120}, {900, 220}),
                                    .sprite = "UI/header",
                                    .children = {Text({.place = Fill(130, 70, 130, 46),
                                                       .key = "Game.BossAlert",
                                                       .kind = TextKind::Title,
                                                       .color = theme::kWhite,
                                                       .outline = true,
                                                       .wrap = false})},
                                }),
                        },
                });
    return Dressed(std::move(alert), [](engine::Object& object) {
        auto& group = object.AddComponent<engine::CanvasGroup>();
        group.SetBlocksRaycasts(false);
        group.SetInteractable(false);
        object.AddComponent<BossAlertView>().SetAlertCount(3);
    });
}

// The world's scenery across the whole width, standing on the table's edge and keeping its
// proportions: a wide screen loses some of its sky rather than stretching it, and a tall one
// carries that sky on up to the top.
Node LandscapePicture()
{
    Node sky = Dressed(Picture({.name = "Sky",
                                .place = {.anchorMin = {0, 1},
                                          .anchorMax = {1, 1},
                                          .pivot = {0.5f, 0},
                                          .position = {0, -kSkySeam},
                                          .size = {0, kSkyHeight}}}),
                       [](engine::Object& object) { object.AddComponent<SkyExtension>(); });
    Node picture = Picture({
        .name = "Landscape",
        .place =
            {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, kLandscapeHeight}},
        .children = {std::move(sky)},
    });
    return Dressed(std::move(picture), [](engine::Object& object) {
        object.AddComponent<AddressableImage>();
        auto& fitter = object.AddComponent<engine::AspectRatioFitter>();
        fitter.SetMode(engine::AspectRatioFitter::Mode::WidthControlsHeight);
        fitter.SetAspectRatio(kLandscapeAspect);
    });
}

} // namespace

engine::Object& BuildGameLayout(engine::Object& canvas)
{
    Node landscape = Group({
        .name = "Landscape",
        .place = Band(Anchor::Bottom, kLandscapeHeight, kTableHeight - kLandscapeUnderTable),
        .children = {LandscapePicture()},
    });
    Node safeArea = Dressed(Group({
                                .name = "SafeArea",
                                .children =
                                    {
                                        std::move(landscape),
                                        // The clients stand behind the table, and a piece lifted
                                        // from it rides above them.
                                        ClientRow(Band(Anchor::Bottom, 680, kTableHeight - 4)),
                                        Table(),
                                        Header(),
                                        Notifications(),
                                        BossAlert(),
                                    },
                            }),
                            [](engine::Object& object) { object.AddComponent<SafeAreaRectTransform>(); });
    engine::Object& root = Build(canvas, Screen({
                                             .name = "Game",
                                             .children =
                                                 {
                                                     Picture({.name = "Background", .color = theme::kSky}),
                                                     std::move(safeArea),
                                                 },
                                         }));
    auto& turns = root.Get("SafeArea/Header/Header/TurnsLeftContainer/TurnsLeftText");
    auto& flash = turns.AddComponent<TurnsLeftAnimation>();
    flash.SetFlashColor(theme::kRed);
    flash.SetFlashDuration(0.4f);
    auto& view = root.AddComponent<GameView>();
    view.SetViewId("game");
    view.SetFadingTime(theme::kViewFade);
    view.SetOpeningSound("none");
    view.SetClosingSound("none");
    return root;
}

} // namespace morsel
