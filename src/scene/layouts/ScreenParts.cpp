/*
 * Composes the nodes that several screens share out of kit widgets, adding behaviour through
 * Attach. Nothing is created here: each function returns a description, and the stored callbacks
 * run once the objects are built. Attached components are added in the order of the Attach calls,
 * after whatever the widget adds itself. Screens and components find the parts by node name, so
 * names such as "Fill", "Popup" or "RefillText" are part of the contract.
 */
#include "scene/layouts/ScreenParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/presentation/AddressableImage.h"
#include "screens/widgets/CurrencyGauge.h"
#include "screens/widgets/Gauge.h"

namespace morsel::parts {

using namespace kit;

Node GaugeFrame(GaugeOptions options)
{
    // Read before the options are moved into the kit gauge on the next line; afterwards their
    // content can't be relied on.
    const float inset = options.inset;
    Node node = kit::Gauge(std::move(options));
    // The text hangs under the fill but reaches beyond it by the inset on every side: with an
    // inset of 10 it is 20 units wider and higher than the fill. If the gauge has no child called
    // "Fill", it comes back without the extra text.
    for (Node& child : node.children)
        if (child.name == "Fill")
            child.children.push_back(Text({.place = Fill(-inset),
                                           .kind = TextKind::Small,
                                           .color = theme::kWhite,
                                           .outline = true,
                                           .wrap = false}));
    return node;
}

Node ValueGauge(GaugeOptions options)
{
    return Attach<morsel::Gauge>(GaugeFrame(std::move(options)));
}

Node AddressablePicture(std::string name, Place place, std::vector<Node> children)
{
    // No sprite is given and the component is left as created, so the picture has nothing to show
    // until an image is loaded into it.
    return Attach<AddressableImage>(
        Picture(
            {.name = std::move(name), .place = place, .fit = Fit::Aspect, .children = std::move(children)}),
        [](AddressableImage&) {});
}

Node Notification(Place place)
{
    return Badge({.name = "Notification", .place = place, .color = theme::kRed, .text = "!"});
}

Node Purse(std::string holder, CurrencyType currency, Place place)
{
    // Anything other than coins and diamonds gets the energy icon, so a new currency needs a case
    // of its own here.
    const char* icon = currency == CurrencyType::COIN      ? "Icons/coin"
                       : currency == CurrencyType::DIAMOND ? "Icons/diamond"
                                                           : "Icons/energy";
    // The pill takes its size from the holder's place, which therefore has to carry a real width
    // and height rather than just stretch. The refill text hangs below the pill, outside its
    // rectangle.
    Node pill = Counter({.name = "Gauge",
                         .place = At(Anchor::Center, {0, 0}, place.size),
                         .icon = icon,
                         .children = {Text({.name = "RefillText",
                                            .place = At(Anchor::Bottom, {0, -54}, {260, 50}),
                                            .kind = TextKind::Small,
                                            .color = theme::kWhite,
                                            .outline = true,
                                            .wrap = false})}});
    // The whole pill takes the development gift's tap.
    pill = Attach<engine::Button>(std::move(pill), [](engine::Button& button) {
        // The callback runs when the object is built, after the pill's own components are added,
        // so the image it asks for is expected to be there already.
        button.GetObject().Require<engine::Image>().SetRaycastTarget(true);
    });
    // The currency is captured by value because the callback outlives this call.
    pill = Attach<CurrencyGauge>(std::move(pill),
                                 [currency](CurrencyGauge& gauge) { gauge.SetCurrency(currency); });
    return Group({.name = std::move(holder), .place = place, .children = {std::move(pill)}});
}

Node PopupFrame(std::string name, glm::vec2 size, std::string title, std::vector<Node> content)
{
    std::vector<Node> panel;
    // An empty title leaves the header out altogether, and "Popup/Title/Text" then doesn't exist.
    // The header is 60 units narrower than the panel but at most 700: a panel of 960 gets 700, one
    // of 600 gets 540.
    if (!title.empty())
        panel.push_back(Picture({.name = "Title",
                                 .place = At(Anchor::Top, {0, 60}, {std::min(size.x - 60, 700.0f), 150}),
                                 .sprite = "UI/header",
                                 .children = {Text({.place = Fill(70, 40, 70, 30),
                                                    .key = std::move(title),
                                                    .kind = TextKind::Heading,
                                                    .color = theme::kWhite,
                                                    .outline = true,
                                                    .wrap = false})}}));
    panel.push_back(Button({.name = "CloseButton",
                            .place = At(Anchor::TopRight, {30, 30}, {120, 120}),
                            .style = ButtonStyle::Close}));
    // The content follows the title and close button, so it is drawn over them wherever they
    // overlap.
    for (Node& child : content)
        panel.push_back(std::move(child));
    // The shade comes before the panel, so it lies behind it. The panel is touchable to keep a tap
    // between its controls from falling through to the shade and closing the popup.
    return Screen({.name = std::move(name),
                   .children = {Button({.name = "Background",
                                        .place = Fill(-200),
                                        .style = ButtonStyle::Bare,
                                        .children = {Picture({.name = "Shade", .color = theme::kShade})}}),
                                Picture({.name = "Popup",
                                         .place = At(Anchor::Center, {0, 0}, size),
                                         .sprite = "UI/panel",
                                         .touchable = true,
                                         .children = std::move(panel)})}});
}

Node IconButton(std::string name, Place place, ButtonStyle style, std::string icon, std::string key,
                std::vector<Node> extra)
{
    // The word's band runs from 22 to 82 above the foot while the icon's area starts at 70, so
    // they overlap by 12 units; the text comes second to stay on top. The extra nodes follow and
    // cover both.
    std::vector<Node> children{
        Picture(
            {.name = "Icon", .place = Fill(30, 70, 30, 22), .sprite = std::move(icon), .fit = Fit::Aspect}),
        Text({.name = "Text",
              .place = Band(Anchor::Bottom, 60, 22, 14),
              .key = std::move(key),
              .kind = TextKind::Small,
              .color = theme::kWhite,
              .outline = true,
              .wrap = false})};
    for (Node& child : extra)
        children.push_back(std::move(child));
    return Button({.name = std::move(name), .place = place, .style = style, .children = std::move(children)});
}

} // namespace morsel::parts
