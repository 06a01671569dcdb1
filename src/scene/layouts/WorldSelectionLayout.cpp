/*
 * Describes the world selection popup as nested nodes: one card goes into the carousel, the
 * carousel into a masked content area, and the arrows beside that area, all inside the shared
 * popup frame. Build then makes the objects, and only after that come the steps that need real
 * objects: turning the left arrow's icon, handing the carousel its card template and adding the
 * view. The lookups go by path, so they depend on the names given to the nodes.
 */
#include "scene/layouts/WorldSelectionLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "foundation/presentation/UIBouncingScale.h"
#include "scene/kit/InterfaceSprites.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/WorldSelectionView.h"
#include "screens/cells/WorldSelectionCell.h"
#include "screens/widgets/Gift.h"
#include "screens/widgets/WorldSelectionCarousel.h"

namespace morsel {

using namespace kit;
using parts::Attach;

namespace {

// Given to the carousel as its spacing. It is 40 units more than the card's width of 520, so look
// at both numbers when either changes.
constexpr float kCardSpacing = 560;

// The bare button is made first and Gift attached to it afterwards, because the setup requires an
// Image that is already on the same object.
Node GiftButton()
{
    Node gift = Button({.name = "RewardButton",
                        .place = At(Anchor::Bottom, {0, 130}, {190, 190}),
                        .style = ButtonStyle::Bare});
    return Attach<Gift>(std::move(gift), [](Gift& component) {
        auto& image = component.GetObject().Require<engine::Image>();
        // White leaves the sprite's own colours as they are, and keeping the aspect stops the gift
        // from being stretched to the 190 by 190 square.
        image.SetColor(theme::kWhite);
        image.SetPreserveAspect(true);
        component.SetSprites(InterfaceSprites::Current().Get("UI/gift_closed"),
                             InterfaceSprites::Current().Get("UI/gift_open"));
    });
}

Node WorldCard()
{
    // Later children lie over earlier ones: the sky window, inset by 24, goes under the frame, and
    // the lock over the world's picture. The gauge, 170 to 240 above the bottom edge, and the
    // gift, 130 to 320, take up the same area.
    Node
        card =
            Button(
                {
                    .name = "WorldCell",
                    .place = At(Anchor::Center, {0, -30}, {520, 760}),
                    .style = ButtonStyle::Bare,
                    .children =
                        {
                            Picture({.name = "Window",
                                     .place = Fill(24),
                                     .sprite = "UI/rounded",
                                     .color = theme::kSky}),
                            Picture({.name = "Frame", .sprite = "UI/card"}),
                            parts::AddressablePicture("WorldImage", At(Anchor::Top, {0, -60}, {400, 400})),
                            Picture({.name = "LockImage",
                                     .place = At(Anchor::Top, {0, -180}, {180, 180}),
                                     .sprite = "UI/lock",
                                     .fit = Fit::Aspect}),
                            Text({.name = "Text",
                                  .place = Band(Anchor::Bottom, 110, 22, 40),
                                  .kind = TextKind::Heading,
                                  .literal = true,
                                  .wrap = false}),
                            parts::ValueGauge({.name = "CompletionGauge",
                                               .place = At(Anchor::Bottom, {0, 170}, {400, 70}),
                                               .inset = 6}),
                            GiftButton(),
                            Attach<UIBouncingScale>(Picture({.name = "LocationImage",
                                                             .place = At(Anchor::Top, {0, 70}, {130, 130}),
                                                             .sprite = "UI/marker",
                                                             .fit = Fit::Aspect})),
                        },
                });
    return Attach<WorldSelectionCell>(std::move(card));
}

Node Arrow(std::string name, Anchor side, float x)
{
    // Each arrow has a canvas group of its own besides the one on their container, so one can be
    // faded without the other.
    return Attach<engine::CanvasGroup>(Button({.name = std::move(name),
                                               .place = At(side, {x, -20}, {130, 130}),
                                               .style = ButtonStyle::Round,
                                               .icon = "UI/arrow"}));
}

} // namespace

engine::Object& BuildWorldSelectionLayout(engine::Object& canvas)
{
    // The picture is fully clear yet touchable, so it shows nothing and still receives touches
    // between the cards.
    Node carousel = Attach<WorldSelectionCarousel>(
        Picture({.name = "Carousel", .color = {1, 1, 1, 0}, .touchable = true, .children = {WorldCard()}}),
        [](WorldSelectionCarousel& row) { row.SetSpacing(kCardSpacing); });
    // The rounded sprite serves only as the mask's shape: it cuts off cards that slide past the
    // edges and is not drawn itself.
    Node content = Attach<engine::Mask>(Picture({.name = "Content",
                                                 .place = Fill(20, 40, 20, 160),
                                                 .sprite = "UI/rounded",
                                                 .children = {std::move(carousel)}}),
                                        [](engine::Mask& mask) { mask.SetShowMaskGraphic(false); });
    // The arrows are siblings of the content, not children, so the mask does not clip them, and
    // coming second they lie over the cards.
    Node arrows = Attach<engine::CanvasGroup>(Group({
        .name = "ButtonsContainer",
        .children = {Arrow("LeftButton", Anchor::Left, 10), Arrow("RightButton", Anchor::Right, -10)},
    }));
    engine::Object& root =
        Build(canvas, parts::PopupFrame("WorldSelection", {1000, 1180}, "WorldSelection.Title",
                                        {std::move(content), std::move(arrows)}));
    // Both arrows use the same icon; half a turn makes this one point the other way.
    root.Get("Popup/ButtonsContainer/LeftButton/Icon").Rect().SetLocalEulerAngles({0, 0, 180});
    engine::Object& row = root.Get("Popup/Content/Carousel");
    // The template is the card built inside the carousel, so it can be handed over only once Build
    // has made it.
    row.Require<WorldSelectionCarousel>().SetCellTemplate(&row.Get("WorldCell"));
    auto& view = root.AddComponent<WorldSelectionView>();
    view.SetViewId("world_selection");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
