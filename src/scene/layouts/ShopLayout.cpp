/*
 * Builds the shop popup, whose content is one scrolling column with an advert offer above a
 * section of two ingredient baskets. Section draws the common panel and title, and the component
 * that runs each section is attached around it. Build makes the objects, and ConnectScroll then
 * has to join the scroll view to its viewport and content before the view is added.
 */
#include "scene/layouts/ShopLayout.h"

#include "scene/layouts/ScreenParts.h"
#include "scene/layouts/ScrollParts.h"
#include "screens/ShopView.h"
#include "screens/widgets/ShopAdContainer.h"
#include "screens/widgets/ShopIngredientsContainer.h"

namespace morsel {

using namespace kit;
using parts::Attach;

namespace {

// The title goes in front of the section's own children. The width is fixed at 820 and the height
// is the caller's; the column keeps both and decides the position, which is why none is given
// here.
Node Section(std::string name, float height, std::string title, std::vector<Node> children)
{
    std::vector<Node> all{Text({.name = "Title",
                                .place = Band(Anchor::Top, 80, -22, 30),
                                .key = std::move(title),
                                .kind = TextKind::Heading,
                                .wrap = false})};
    for (Node& child : children)
        all.push_back(std::move(child));
    return Picture(
        {.name = std::move(name),
         .place = {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0.5f, 1}, .size = {820, height}},
         .sprite = "UI/panel_inner",
         .children = std::move(all)});
}

Node AdOffer()
{
    // The description has neither key nor text here, and the button starts with a blank label, so
    // the wording has to be supplied at run time.
    return Attach<ShopAdContainer>(
        Section("AdContainer", 440, "Shop.Ad.Title",
                {
                    Picture({.name = "Icon",
                             .place = At(Anchor::Left, {40, -20}, {170, 170}),
                             .sprite = "Icons/video",
                             .fit = Fit::Aspect}),
                    Text({.name = "Description",
                          .place = At(Anchor::TopRight, {-40, -112}, {540, 130}),
                          .kind = TextKind::Body}),
                    Button({.name = "DefaultButton",
                            .place = At(Anchor::BottomRight, {-40, 40}, {360, 130}),
                            .style = ButtonStyle::Blue,
                            .text = " ",
                            .icon = "Icons/video"}),
                }));
}

// The side picks both the anchor and the sign of the margin: 30 for the left, -30 for anything
// else. Two carts of 370 with those margins leave 20 units between them in a section 820 wide. The
// 84 downwards shift makes room for the title: in a section 750 high the cart runs from 199 to
// 719.
Node Cart(std::string name, Anchor side, std::string picture, std::string title, ButtonStyle style)
{
    return Group({
        .name = std::move(name),
        .place = At(side, {side == Anchor::Left ? 30.0f : -30.0f, -84}, {370, 520}),
        .children =
            {
                Picture({.name = "Picture",
                         .place = At(Anchor::Top, {0, -10}, {260, 260}),
                         .sprite = std::move(picture),
                         .fit = Fit::Aspect}),
                Text({.name = "Name",
                      .place = At(Anchor::Top, {0, -280}, {360, 80}),
                      .key = std::move(title),
                      .kind = TextKind::Body,
                      .wrap = false}),
                Button({.name = "DefaultButton",
                        .place = At(Anchor::Bottom, {0, 0}, {330, 130}),
                        .style = style,
                        .text = " "}),
                Button({.name = "InfoButton",
                        .place = At(Anchor::TopRight, {0, 0}, {110, 110}),
                        .style = ButtonStyle::Bare,
                        .icon = "Icons/info"}),
            },
    });
}

Node Baskets()
{
    // Both carts have the same child names, so they are told apart by "CommonCart" and
    // "PremiumCart".
    return Attach<ShopIngredientsContainer>(
        Section("IngredientsContainer", 750, "Shop.Ingredients.Title",
                {
                    Cart("CommonCart", Anchor::Left, "UI/basket_common", "Shop.Ingredients.Common",
                         ButtonStyle::Yellow),
                    Cart("PremiumCart", Anchor::Right, "UI/basket_premium", "Shop.Ingredients.Premium",
                         ButtonStyle::Purple),
                }));
}

// The offer and the baskets at their own width, one under the other.
parts::ColumnOptions Column()
{
    // With fitWidth off, the sections keep their 820 and are centred; turning it on would stretch
    // them to the column's width.
    return {
        .spacing = 30,
        .padding = {.top = 10, .bottom = 10},
        .alignment = engine::Alignment::UpperCenter,
        .fitWidth = false,
    };
}

Node Scroll()
{
    // In the 960 by 1500 popup this leaves a list of 880 by 1280. The column is 10 + 440 + 30 +
    // 750 + 10 = 1240 high, so it just fits, and a further section would make it longer than the
    // view.
    return parts::VerticalScroll(Fill(40, 50, 40, 170), Column(), {AdOffer(), Baskets()});
}

} // namespace

engine::Object& BuildShopLayout(engine::Object& canvas)
{
    engine::Object& root = Build(canvas, parts::PopupFrame("Shop", {960, 1500}, "Shop.Title", {Scroll()}));
    // The path joins the panel's name from PopupFrame with the one VerticalScroll gives its node.
    // It can be looked up only after Build, and without this call the scroll view isn't given the
    // content it should move.
    parts::ConnectScroll(root.Get("Popup/Scroll View"));
    auto& view = root.AddComponent<ShopView>();
    view.SetViewId("shop");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
