/*
 * Builds the reward reveal as one full screen: a shade button at the back, the picture, the texts,
 * and a white sheet in front for the flash. The node functions only describe the tree; components
 * are added by the callbacks stored in the nodes, when the objects are made. Parts that fade or
 * block input separately are wrapped in a CanvasGroup of their own. After the build the white
 * sheet is made invisible and lets taps through, and then the view is added to the root.
 */
#include "scene/layouts/RewardLayout.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "scene/kit/InterfaceSprites.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/RewardView.h"
#include "screens/widgets/IngredientLevelGauge.h"

namespace morsel {

using namespace kit;

namespace {

// Gives the node a CanvasGroup, so that its whole subtree can be faded, or stopped from taking
// taps, through one component. Groups may nest: the gauge has one inside the group of the texts,
// and can so be faded without them.
Node WithGroup(Node node)
{
    // Attach keeps the callback the node already has and runs it first, so wrapping a node that
    // has components attached loses none of them.
    return parts::Attach<engine::CanvasGroup>(std::move(node));
}

// Sparkles bursting from behind the picture each time a reward shows.
Node Sparkles()
{
    // The node has no picture; its callback adds the particle system when the object is made. The
    // sprite is looked up inside the callback too, so the current interface sprites are needed at
    // build time, not when the node is described.
    return {.name = "Sparkles", .place = Fill(), .dress = [](engine::Object& object) {
                engine::ParticleSettings settings;
                settings.duration = 1.2f;
                settings.startLifetime = {0.6f, 1.2f};
                settings.startSpeed = {250, 520};
                settings.startSize = {26, 54};
                settings.startRotation = {0, 360};
                settings.angularVelocity = {-180, 180};
                // The burst gives 24 stars at once and the steady rate adds about 7 more over the
                // 1.2 seconds (6 x 1.2). With lifetimes of up to 1.2 seconds, the last of them can
                // linger until about 2.4 seconds after the start.
                settings.rateOverTime = 6;
                settings.bursts = {{.time = 0, .count = 24}};
                settings.shape = {.kind = engine::EmitterShape::Circle, .radius = 120};
                settings.gravity = {0, -320};
                settings.sprite = InterfaceSprites::Current().Get("Particles/star");
                settings.startColor = {theme::kGold, theme::kWhite};
                // The sparkles run on scaled time, so slowing or pausing the game's time slows or
                // pauses them as well.
                settings.unscaledTime = false;
                object.AddComponent<engine::ParticleSystem>(std::move(settings));
            }};
}

// The reward's picture with its rays and sparkles; an ingredient shows framed, with its
// level and a "new" mark.
Node ImageContainer()
{
    // Later children draw over earlier ones, so the rays and sparkles come first and the "new"
    // mark and level plate last. Two nodes are called "Image", one directly here and one under
    // "IngredientContainer", and only their paths tell them apart. From the 560 square, the plain
    // image gets 480 (40 off each side). The ingredient container gets 420, with a frame of 440
    // around it and an image of 332 inside.
    return Group({
        .name = "ImageContainer",
        .place = At(Anchor::Center, {0, 0}, {560, 560}),
        .children =
            {
                Group({
                    .name = "Particles",
                    .children =
                        {
                            Picture({
                                .name = "Rays",
                                .place = At(Anchor::Center, {0, 0}, {1150, 1150}),
                                .sprite = "UI/rays",
                                .color = theme::Hex(0xffc93c, 0.55f),
                                .fit = Fit::Aspect,
                            }),
                            Sparkles(),
                        },
                }),
                parts::AddressablePicture("Image", Fill(40)),
                Group({
                    .name = "IngredientContainer",
                    .place = Fill(70),
                    .children =
                        {
                            Picture({
                                .name = "Frame",
                                .place = Fill(-10),
                                .sprite = "UI/rounded",
                                .color = theme::kPlum,
                            }),
                            popup::PatternedBack(Fill()),
                            parts::AddressablePicture("Image", Fill(44)),
                        },
                }),
                WithGroup(Picture({
                    .name = "NewContainer",
                    .place = At(Anchor::TopRight, {30, 10}, {230, 96}),
                    .sprite = "UI/pill",
                    .color = theme::kRed,
                    .children =
                        {
                            Text({
                                .place = Fill(16, 8, 16, 6),
                                .key = "Reward.New",
                                .kind = TextKind::Button,
                                .color = theme::kWhite,
                                .outline = true,
                                .wrap = false,
                            }),
                        },
                })),
                popup::LevelPlate(At(Anchor::BottomRight, {10, 50}, {140, 92})),
            },
    });
}

// The name, amount, experience gauge and description under the picture, and at their foot the hint
// to tap, outlined like them so that it reads over whatever screen lies behind.
Node InfoContainer()
{
    // The rows are placed by hand from the top of the 760 high box: name 0 to 120, amount 125 to
    // 215, gauge 235 to 319, description from 350 down to 110 above the foot, and the hint from 80
    // to 10 above it. Making one row taller means moving those below it. On the gauge, the level
    // component is added before its CanvasGroup.
    return WithGroup(
        Group(
            {
                .name = "InfoContainer",
                .place = At(Anchor::Center, {0, -400}, {980, 760}),
                .children =
                    {
                        popup::TypedText({
                            .name = "NameText",
                            .place = Band(Anchor::Top, 120, 0, 10),
                            .kind = TextKind::Title,
                            .color = theme::kWhite,
                            .outline = true,
                            .wrap = false,
                        }),
                        popup::TypedText({
                            .name = "AmountText",
                            .place = Band(Anchor::Top, 90, -125, 10),
                            .kind = TextKind::Number,
                            .color = theme::kGold,
                            .outline = true,
                            .wrap = false,
                        }),
                        WithGroup(
                            parts::Attach<IngredientLevelGauge>(
                                parts::GaugeFrame(
                                    {
                                        .name = "CompletionGauge",
                                        .place = At(Anchor::Top, {0, -235}, {700, 84}),
                                        .inset = 10,
                                    }))),
                        popup::
                            TypedText(
                                {
                                    .name = "DescriptionText",
                                    .place = Fill(20, 110, 20, 350),
                                    .kind = TextKind::Body,
                                    .color = theme::kWhite,
                                    .outline = true,
                                }),
                        Text(
                            {
                                .name = "TapText",
                                .place = Band(Anchor::Bottom, 70, 10, 10),
                                .key = "Reward.TapToContinue",
                                .kind = TextKind::Small,
                                .color = theme::kWhite,
                                .outline = true,
                                .wrap = false,
                            }),
                    },
            }));
}

// The order of the children is the order of the layers. The background button lies under
// everything and the foreground over everything, and both reach 200 units past each edge of the
// screen's rectangle, so that no uncovered strip shows beside it.
Node RewardScreen()
{
    return Screen({
        .name = "Reward",
        .children =
            {
                Button({
                    .name = "Background",
                    .place = Fill(-200),
                    .style = ButtonStyle::Bare,
                    .children =
                        {
                            Picture({.name = "Shade", .color = theme::Hex(0x1a0f1e, 0.82f)}),
                        },
                }),
                ImageContainer(),
                InfoContainer(),
                // Touchable, so that while its group blocks input it takes the taps of the flash.
                WithGroup(Picture({
                    .name = "Foreground",
                    .place = Fill(-200),
                    .color = theme::kWhite,
                    .touchable = true,
                })),
            },
    });
}

} // namespace

engine::Object& BuildRewardLayout(engine::Object& canvas)
{
    engine::Object& root = Build(canvas, RewardScreen());
    // This lookup relies on "Foreground" having been wrapped by WithGroup above.
    auto& foreground = root.Get<engine::CanvasGroup>("Foreground");
    // The sheet is an opaque white picture that takes touches and lies in front. Left as built, it
    // would hide the whole screen and keep taps from the background button, so it starts
    // transparent and not blocking.
    foreground.SetAlpha(0);
    foreground.SetBlocksRaycasts(false);
    auto& view = root.AddComponent<RewardView>();
    view.SetViewId("reward");
    view.SetFadingTime(theme::kViewFade);
    view.SetOpeningSound("none");
    return root;
}

} // namespace morsel
