/*
 * Turns option structs into Node values that describe interface objects without creating them. A
 * function here sets a node's name and placement, nests child nodes made by the other functions,
 * and leaves component setup to a dress callback, which works only once it is called with an
 * engine::Object. Sprites are therefore looked up at that moment, through Dress, and not when the
 * options are filled in. The callbacks hold their own copies of the values they need, because the
 * options are gone when the function returns.
 */
#include "scene/kit/Widgets.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizedLabel.h"
#include "scene/kit/InterfaceSprites.h"

namespace morsel::kit {
namespace {

// Gives the full size of a kind, which Text uses as the upper end of its shrinking range. Without
// a default case, a compiler that checks switches can point out a kind added without a size.
float SizeOf(TextKind kind)
{
    switch (kind) {
    case TextKind::Title:
        return theme::kTitleSize;
    case TextKind::Heading:
        return theme::kHeadingSize;
    case TextKind::Body:
        return theme::kBodySize;
    case TextKind::Small:
        return theme::kSmallSize;
    case TextKind::Number:
        return theme::kNumberSize;
    case TextKind::Button:
        return theme::kButtonSize;
    }
    // Reached only by a value outside the enumerators, which is then sized as Body.
    return theme::kBodySize;
}

const char* SpriteOf(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::Green:
        return "UI/button_green";
    case ButtonStyle::Blue:
        return "UI/button_blue";
    case ButtonStyle::Yellow:
        return "UI/button_yellow";
    case ButtonStyle::Red:
        return "UI/button_red";
    case ButtonStyle::Purple:
        return "UI/button_purple";
    case ButtonStyle::Grey:
        return "UI/button_grey";
    case ButtonStyle::Round:
        return "UI/button_round";
    case ButtonStyle::Close:
        return "UI/close";
    case ButtonStyle::Bare:
        // Button handles Bare before it would ask for a name, so this case only completes the
        // switch.
        break;
    }
    return "";
}

// Puts a sprite on an image and picks how it is drawn. Colour and fill amount are left alone, so
// callers set them themselves, before or after this call.
void Dress(engine::Image& image, const std::string& spriteName, Fit fit)
{
    // Without a sprite name the fit is ignored as well and the image keeps its current type, as
    // for the plain Shade rectangle in Popup.
    if (spriteName.empty())
        return;
    auto sprite = InterfaceSprites::Current().Get(spriteName);
    // The border has to be read before the move below gives the pointer away. A null sprite counts
    // as borderless, so Auto then picks Simple.
    const bool bordered = sprite && sprite->border != glm::vec4(0);
    image.SetSprite(std::move(sprite));
    switch (fit) {
    case Fit::Auto:
        // A border on a single side is enough for Sliced: (0, 0, 0, 12) already differs from the
        // zero vector.
        image.SetType(bordered ? engine::ImageType::Sliced : engine::ImageType::Simple);
        break;
    case Fit::Stretch:
        image.SetType(engine::ImageType::Simple);
        break;
    case Fit::Aspect:
        image.SetType(engine::ImageType::Simple);
        // This flag is all that separates Aspect from Stretch; both use the Simple type.
        image.SetPreserveAspect(true);
        break;
    case Fit::Sliced:
        image.SetType(engine::ImageType::Sliced);
        break;
    case Fit::Tiled:
        image.SetType(engine::ImageType::Tiled);
        break;
    case Fit::FillHorizontal:
        image.SetType(engine::ImageType::Filled);
        image.SetFillMethod(engine::FillMethod::Horizontal);
        break;
    case Fit::FillRadial:
        image.SetType(engine::ImageType::Filled);
        image.SetFillMethod(engine::FillMethod::Radial360);
        break;
    }
}

} // namespace

// The dress stays empty, so a group adds no component of its own and a caller can assign a dress
// without losing anything.
Node Group(GroupOptions options)
{
    return {.name = std::move(options.name),
            .place = options.place,
            .dress = {},
            .children = std::move(options.children),
            .active = options.active};
}

// Fills in the dress that Group left empty. Assigning another dress to the result would drop the
// CanvasGroup, so wrap the existing callback instead.
Node Screen(GroupOptions options)
{
    Node node = Group(std::move(options));
    node.dress = [](engine::Object& object) { object.AddComponent<engine::CanvasGroup>(); };
    return node;
}

Node Picture(PictureOptions options)
{
    return {.name = std::move(options.name),
            .place = options.place,
            .dress =
                [sprite = std::move(options.sprite), color = options.color, fit = options.fit,
                 amount = options.amount, touchable = options.touchable](engine::Object& object) {
                    auto& image = object.AddComponent<engine::Image>();
                    image.SetColor(color);
                    // Off unless asked for, so that a decorative picture inside a button does not
                    // take the touch meant for the button.
                    image.SetRaycastTarget(touchable);
                    Dress(image, sprite, fit);
                    // Shows only with the two Fill fits, for which Dress has chosen the Filled
                    // type.
                    image.SetFillAmount(amount);
                },
            .children = std::move(options.children),
            .active = options.active};
}

Node Text(TextOptions options)
{
    // Initializers run in order, so the callback copies the options after the name has been moved
    // out; nothing inside it may rely on options.name.
    return {.name = std::move(options.name),
            .place = options.place,
            .dress =
                [options](engine::Object& object) {
                    auto& label = object.AddComponent<engine::Label>();
                    const float size = SizeOf(options.kind);
                    // Starting from the label's own style keeps the fields that are not set below.
                    engine::TextStyle style = label.Style();
                    style.fontSize = size;
                    // The text shrinks to fit its rectangle, down to 55 per cent of the kind's
                    // size, and does not grow past it: Title runs from 76 to 41.8, Button from 52
                    // to 28.6.
                    style.autoSize = true;
                    style.minSize = size * 0.55f;
                    style.maxSize = size;
                    style.horizontal = options.align;
                    style.vertical = options.valign;
                    style.wrap = options.wrap;
                    label.SetStyle(style);
                    label.SetColor(options.color);
                    label.SetRaycastTarget(false);
                    if (options.outline)
                        label.SetOutline(theme::kPlum, theme::kTextOutline);
                    label.SetRichText(!options.literal);
                    label.SetSprites({InterfaceSprites::Current().Get("Icons/coin"),
                                      InterfaceSprites::Current().Get("Icons/diamond"),
                                      InterfaceSprites::Current().Get("Icons/energy"),
                                      InterfaceSprites::Current().Get("Icons/card")});
                    // A key wins over a text: when both are given, options.text is not used.
                    if (!options.key.empty())
                        object.AddComponent<engine::LocalizedLabel>(options.key);
                    else
                        label.SetText(options.text);
                },
            .children = {},
            .active = options.active};
}

// Children go in the order icon, text, then the caller's own, so an extra child such as a
// notification mark comes after the label. With both an icon and a text, place.size.y must be the
// button's real height, since the icon and the text's left edge are computed from it.
Node Button(ButtonOptions options)
{
    const bool hasIcon = !options.icon.empty();
    const bool hasText = !options.key.empty() || !options.text.empty();
    // Grey is the one style with plain plum text; the others get white text with an outline.
    const bool light = options.style != ButtonStyle::Grey;
    std::vector<Node> children;
    if (hasIcon) {
        // Beside a text the icon is a square at the left: its width is the height less 40, and the
        // -40 makes it 40 shorter than the button it stretches along. Alone, it fills the button,
        // with more room left below (28) than above (16).
        const Place iconPlace = hasText ? Place{.anchorMin = {0, 0},
                                                .anchorMax = {0, 1},
                                                .pivot = {0, 0.5f},
                                                .position = {28, 6},
                                                .size = {options.place.size.y - 40, -40}}
                                        : Fill(22, 28, 22, 16);
        children.push_back(
            Picture({.name = "Icon", .place = iconPlace, .sprite = options.icon, .fit = Fit::Aspect}));
    }
    if (hasText) {
        // The text starts where the icon ends. At a height of 140 the icon is 100 wide from 28, so
        // it ends at 128, which is also 140 - 12.
        const float left = hasIcon ? options.place.size.y - 12 : 28;
        children.push_back(Text({.name = "Text",
                                 .place = Fill(left, 16, 28, 8),
                                 .key = options.key,
                                 .text = options.text,
                                 .kind = TextKind::Button,
                                 .color = light ? theme::kWhite : theme::kPlum,
                                 .outline = light,
                                 .wrap = false}));
    }
    for (Node& child : options.children)
        children.push_back(std::move(child));

    return {.name = std::move(options.name),
            .place = options.place,
            .dress =
                [style = options.style](engine::Object& object) {
                    auto& image = object.AddComponent<engine::Image>();
                    // A bare button still needs an image to receive the touch, so it gets a fully
                    // transparent one and no sprite.
                    if (style == ButtonStyle::Bare)
                        image.SetColor({1, 1, 1, 0});
                    else
                        Dress(image, SpriteOf(style), Fit::Auto);
                    // Round is the only style that is tinted; the others show their picture's own
                    // colours.
                    if (style == ButtonStyle::Round)
                        image.SetColor(theme::kPurple);
                    object.AddComponent<engine::Button>();
                },
            .children = std::move(children),
            .active = options.active};
}

// Background comes before Panel so that the panel lies over it. The panel is touchable, which
// keeps a tap on it from landing on the Background button behind.
Node Popup(PopupOptions options)
{
    std::vector<Node> panel;
    // The title is a localization key. Its ribbon is 680 wide, or 60 less than a narrow panel: a
    // width of 600 gives 540. Without a title the ribbon is left out.
    if (!options.title.empty())
        panel.push_back(
            Picture({.name = "Title",
                     .place = At(Anchor::Top, {0, 60}, {std::min(options.size.x - 60, 680.0f), 150}),
                     .sprite = "UI/header",
                     .children = {Text({.place = Fill(60, 40, 60, 30),
                                        .key = options.title,
                                        .kind = TextKind::Heading,
                                        .color = theme::kWhite,
                                        .outline = true,
                                        .wrap = false})}}));
    if (options.closeButton)
        panel.push_back(Button({.name = "Close",
                                .place = At(Anchor::TopRight, {30, 30}, {120, 120}),
                                .style = ButtonStyle::Close}));
    // The top inset grows from 50 to 120 under a title, to keep the content clear of the ribbon.
    panel.push_back(Group({.name = "Content",
                           .place = Fill(50, 50, 50, options.title.empty() ? 50 : 120),
                           .children = std::move(options.content)}));

    // The negative inset makes Background reach 200 units past the popup on each side. Shade is
    // not a raycast target, so touches go to the button itself.
    return {.name = std::move(options.name),
            .place = Fill(),
            .dress = [](engine::Object& object) { object.AddComponent<engine::CanvasGroup>(); },
            .children = {Button({.name = "Background",
                                 .place = Fill(-200),
                                 .style = ButtonStyle::Bare,
                                 .children = {Picture({.name = "Shade", .color = theme::kShade})}}),
                         Picture({.name = "Panel",
                                  .place = At(Anchor::Center, {0, 0}, options.size),
                                  .sprite = "UI/panel",
                                  .touchable = true,
                                  .children = std::move(panel)})},
            .active = true};
}

// The back is the gauge's own image, with the fill inset inside it and the label last, over both.
// The label starts without a text, so whoever drives the gauge has to set one.
Node Gauge(GaugeOptions options)
{
    std::vector<Node> children{Picture({.name = "Fill",
                                        .place = Fill(options.inset),
                                        .sprite = options.fill,
                                        .fit = Fit::FillHorizontal,
                                        .amount = options.amount})};
    if (options.label)
        children.push_back(Text({.place = Fill(),
                                 .kind = TextKind::Small,
                                 .color = theme::kWhite,
                                 .outline = true,
                                 .wrap = false}));
    return {.name = std::move(options.name),
            .place = options.place,
            .dress =
                [back = std::move(options.back)](engine::Object& object) {
                    auto& image = object.AddComponent<engine::Image>();
                    image.SetRaycastTarget(false);
                    Dress(image, back, Fit::Auto);
                },
            .children = std::move(children),
            .active = true};
}

Node Badge(BadgeOptions options)
{
    return {.name = std::move(options.name),
            .place = options.place,
            .dress =
                [color = options.color](engine::Object& object) {
                    auto& image = object.AddComponent<engine::Image>();
                    image.SetRaycastTarget(false);
                    // The tint survives Dress, which sets no colour, and Aspect keeps the disc
                    // round in a rectangle that is not square.
                    image.SetColor(color);
                    Dress(image, "UI/badge", Fit::Aspect);
                },
            .children = {Text({.place = Fill(8),
                               .text = std::move(options.text),
                               .kind = TextKind::Number,
                               .color = theme::kWhite,
                               .outline = true,
                               .wrap = false})},
            .active = options.active};
}

Node Counter(CounterOptions options)
{
    // Icon and text are laid out from this height, so the place needs a real one and not a
    // stretched size. At 100 the icon is 90 wide, centred at 55, so it ends at 100, and the text
    // starts at 110.
    const float height = options.place.size.y;
    std::vector<Node> children{Picture({.name = "Icon",
                                        .place = {.anchorMin = {0, 0.5f},
                                                  .anchorMax = {0, 0.5f},
                                                  .pivot = {0.5f, 0.5f},
                                                  .position = {height * 0.55f, 4},
                                                  .size = {height * 0.9f, height * 0.9f}},
                                        .sprite = options.icon,
                                        .fit = Fit::Aspect}),
                               Text({.place = Fill(height * 1.1f, 8, 30, 4),
                                     .text = std::move(options.text),
                                     .kind = TextKind::Number,
                                     .wrap = false})};
    // Added after the icon and the number, so the caller's children are drawn over them.
    for (Node& child : options.children)
        children.push_back(std::move(child));
    return {.name = std::move(options.name),
            .place = options.place,
            .dress =
                [](engine::Object& object) {
                    auto& image = object.AddComponent<engine::Image>();
                    image.SetRaycastTarget(false);
                    Dress(image, "UI/pill", Fit::Auto);
                },
            .children = std::move(children),
            .active = true};
}

} // namespace morsel::kit
