/*
 * Assembles the home screen as a tree of nodes and puts its HomeView on the built root. Backdrop
 * and table are direct children of the root and reach the real screen edges, while everything the
 * player reads or taps sits in a group fitted to the safe area. Controls hang from the nearest
 * edge, corner or centre, so a larger screen widens the gaps between them instead of scaling them.
 * Names, pictures and amounts that depend on the player are left without content here.
 */
#include "scene/layouts/HomeLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "foundation/presentation/SafeAreaRectTransform.h"
#include "scene/layouts/PopupFrame.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/HomeView.h"

namespace morsel {

using namespace kit;
using parts::Attach;

namespace {

// The longest name the profile takes, in its widest letters, still holds on the pill's line.
Node UserName()
{
    Node name = Text({
        .name = "Username",
        .place = Fill(170, 20, 30, 20),
        .kind = TextKind::Heading,
        .align = engine::HorizontalAlignment::Left,
        .literal = true,
        .wrap = false,
    });
    // The style is copied, changed and set back, since editing the copy alone would not reach the
    // label. The lower limit follows the font size of the heading style: a size of 100 could
    // shrink to 45 before the name no longer fits.
    return Dressed(std::move(name), [](engine::Object& object) {
        auto& label = object.Require<engine::Label>();
        engine::TextStyle style = label.Style();
        style.minSize = style.fontSize * 0.45f;
        label.SetStyle(style);
    });
}

Node ProfileButton()
{
    // The pill starts 40 in from the left, so the ring covers its rounded end. The mask is 130
    // wide inside the 150 ring, which leaves a rim of 10 all round. The name starts at 170, 20
    // past the ring.
    return Button({
        .name = "ProfileButton",
        .place = At(Anchor::TopLeft, {30, -30}, {620, 150}),
        .style = ButtonStyle::Bare,
        .children =
            {
                Picture({.name = "Back", .place = Fill(40, 10, 0, 10), .sprite = "UI/pill"}),
                Picture(
                    {.name = "Ring", .place = At(Anchor::Left, {0, 0}, {150, 150}), .sprite = "UI/circle"}),
                Attach<engine::Mask>(Picture({
                                         .name = "Mask",
                                         .place = At(Anchor::Left, {10, 0}, {130, 130}),
                                         .sprite = "UI/circle",
                                         .children = {parts::AddressablePicture("Picture", Fill())},
                                     }),
                                     [](engine::Mask& mask) { mask.SetShowMaskGraphic(true); }),
                UserName(),
            },
    });
}

// One of the two wide buttons under the purses, wrapped in a container of its own name that is
// pinned to the given side. Extra nodes are laid over the button and also decide how high the
// label sits.
Node TopButton(std::string container, std::string button, ButtonStyle style, std::string icon,
               std::string key, Anchor side, std::vector<Node> extra)
{
    // A label with nothing under it stands in the button's middle, as its icon does.
    const float underLabel = extra.empty() ? 30 : 60;
    // Fill takes left, bottom, right and top. In the button's height of 190, a bottom of 30
    // centres the label at 98, close to the middle at 95; a bottom of 60 lifts the centre to 113,
    // above the collection's gauge, which fills the strip from 40 to 80.
    std::vector<Node> children{
        Picture({.name = "Icon",
                 .place = At(Anchor::Left, {26, 6}, {130, 130}),
                 .sprite = std::move(icon),
                 .fit = Fit::Aspect}),
        Text({
            .name = "Text",
            .place = Fill(170, underLabel, 30, 24),
            .key = std::move(key),
            .kind = TextKind::Button,
            .color = theme::kWhite,
            .align = engine::HorizontalAlignment::Left,
            .outline = true,
            .wrap = false,
        }),
        parts::Notification(At(Anchor::TopRight, {20, 20}, {80, 80})),
    };
    // Extras go in last and so are drawn over the icon, label and badge. The vector is a by-value
    // parameter, so its nodes can be moved out; its emptiness has to be read before this.
    for (Node& child : extra)
        children.push_back(std::move(child));
    return Group({
        .name = std::move(container),
        .place = At(side, {0, 0}, {495, 190}),
        .children = {Button(
            {.name = std::move(button), .place = Fill(), .style = style, .children = std::move(children)})},
    });
}

Node WorldButton()
{
    // The layers are listed from back to front and sized by their insets within the 720 square:
    // the glow reaches 40 beyond it (800), the back image is 540 and the front image 680. Banner
    // and marker come after the images so that neither is covered.
    return Button({
        .name = "WorldSelectionButton",
        .place = At(Anchor::Center, {0, -50}, {720, 720}),
        .style = ButtonStyle::Bare,
        .children =
            {
                Picture({.name = "Glow",
                         .place = Fill(-40),
                         .sprite = "UI/rays",
                         .color = {1, 1, 1, 0.6f},
                         .fit = Fit::Aspect}),
                parts::AddressablePicture("Image", Fill(90)),
                parts::AddressablePicture("ImageFront", Fill(20)),
                Picture({
                    .name = "Banner",
                    .place = At(Anchor::Bottom, {0, 10}, {660, 150}),
                    .sprite = "UI/header",
                    .children = {Text({
                        .place = Fill(90, 40, 90, 30),
                        .kind = TextKind::Heading,
                        .color = theme::kWhite,
                        .outline = true,
                        .literal = true,
                        .wrap = false,
                    })},
                }),
                Picture({.name = "Marker",
                         .place = At(Anchor::TopRight, {-40, -40}, {120, 120}),
                         .sprite = "Icons/world",
                         .fit = Fit::Aspect}),
            },
    });
}

} // namespace

engine::Object& BuildHomeLayout(engine::Object& canvas)
{
    // From the top of the safe area the profile takes 30 to 180, the purses 215 to 325 and the two
    // wide buttons 400 to 590. From its bottom the icon buttons take 50 to 260 and the play button
    // 300 to 490. The world button is centred between these groups and has no fixed distance to
    // either, so a short screen brings them closer to it. On a width of 1080 the purse row is 1020
    // wide, which leaves 30 between its three purses. The edge strip spans 540 to 580 and so
    // straddles the table's top at 560.
    engine::Object& root = Build(canvas, Screen({
        .name = "Home",
        .children = {
            Picture({
                .name = "Background",
                .color = theme::kSky,
                .children = {Picture({.name = "Halftone", .sprite = "UI/halftone", .color = {1, 1, 1, 0.35f}, .fit = Fit::Tiled})},
            }),
            Picture({.name = "Table", .place = Band(Anchor::Bottom, 560), .sprite = "UI/wood", .fit = Fit::Tiled}),
            Picture({.name = "TableEdge", .place = Band(Anchor::Bottom, 40, 540), .color = theme::kWoodDark}),
            Attach<SafeAreaRectTransform>(Group({
                .name = "SafeArea",
                .children = {
                    ProfileButton(),
                    Button({.name = "SettingsButton", .place = At(Anchor::TopRight, {-30, -35}, {140, 140}), .style = ButtonStyle::Round, .icon = "Icons/settings"}),
                    // The rows keep to the side margins of the buttons above them on a wide screen.
                    Group({
                        .name = "Currencies",
                        .place = Band(Anchor::Top, 110, -215, 30),
                        .children = {
                            parts::Purse("Coins", CurrencyType::COIN, At(Anchor::Left, {0, 0}, {320, 104})),
                            parts::Purse("Diamonds", CurrencyType::DIAMOND, At(Anchor::Center, {0, 0}, {320, 104})),
                            parts::Purse("Energy", CurrencyType::ENERGY, At(Anchor::Right, {0, 0}, {320, 104})),
                        },
                    }),
                    Group({
                        .name = "TopButtons",
                        .place = Band(Anchor::Top, 190, -400, 30),
                        .children = {
                            TopButton("MissionsContainer", "MissionsButton", ButtonStyle::Purple, "Icons/missions", "Home.Missions", Anchor::Left, {}),
                            TopButton("CollectionContainer", "CollectionButton", ButtonStyle::Blue, "Icons/collection", "Home.Collection", Anchor::Right,
                                      {parts::ValueGauge({.name = "CompletionGauge", .place = Fill(170, 40, 36, 110), .inset = 6})}),
                        },
                    }),
                    WorldButton(),
                    Button({.name = "PlayButton", .place = At(Anchor::Bottom, {0, 300}, {620, 190}), .style = ButtonStyle::Green, .key = "Home.Play", .icon = "Icons/play"}),
                    parts::IconButton("MenuButton", At(Anchor::BottomLeft, {40, 50}, {290, 210}), ButtonStyle::Yellow, "Icons/menu", "Home.Menu",
                                      {parts::Notification(At(Anchor::TopRight, {15, 15}, {80, 80}))}),
                    parts::IconButton("UpgradesButton", At(Anchor::Bottom, {0, 50}, {290, 210}), ButtonStyle::Purple, "Icons/upgrades", "Home.Upgrades"),
                    parts::IconButton("ShopButton", At(Anchor::BottomRight, {-40, 50}, {290, 210}), ButtonStyle::Red, "Icons/shop", "Home.Shop",
                                      {parts::Notification(At(Anchor::TopRight, {15, 15}, {80, 80}))}),
                },
            })),
        },
    }));
    // The view goes on the root after Build has returned, when all the objects it works with stand
    // under it. Its id is separate from the root's object name "Home", and changing one does not
    // change the other.
    auto& view = root.AddComponent<HomeView>();
    view.SetViewId("home");
    view.SetFadingTime(theme::kViewFade);
    // The screen plays its panel sound itself, once, when it opens and when it closes.
    view.SetOpeningSound("none");
    view.SetClosingSound("none");
    return root;
}

} // namespace morsel
