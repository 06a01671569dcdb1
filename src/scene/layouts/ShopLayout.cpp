#include "scene/layouts/ShopLayout.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/ShopView.h"
#include "screens/widgets/ShopAdContainer.h"
#include "screens/widgets/ShopIngredientsContainer.h"

namespace morsel {

using namespace kit;
using parts::Attach;

namespace {

Node Section(std::string name, float height, std::string title, std::vector<Node> children)
{
    std::vector<Node> all{Text({.name = "Title",
                                .place = Band(Anchor::Top, 80, 20, 30),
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
    return Attach<ShopAdContainer>(
        Section("AdContainer", 420, "Shop.Ad.Title",
                {
                    Picture({.name = "Icon",
                             .place = At(Anchor::Left, {40, 30}, {170, 170}),
                             .sprite = "Icons/video",
                             .fit = Fit::Aspect}),
                    Text({.name = "Description",
                          .place = At(Anchor::TopRight, {-40, -110}, {540, 130}),
                          .kind = TextKind::Body}),
                    Button({.name = "DefaultButton",
                            .place = At(Anchor::BottomRight, {-40, 40}, {360, 130}),
                            .style = ButtonStyle::Blue,
                            .text = " ",
                            .icon = "Icons/video"}),
                }));
}

Node Cart(std::string name, Anchor side, std::string picture, std::string title, ButtonStyle style)
{
    return Group({
        .name = std::move(name),
        .place = At(side, {side == Anchor::Left ? 30.0f : -30.0f, -30}, {370, 520}),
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
    return Attach<ShopIngredientsContainer>(
        Section("IngredientsContainer", 700, "Shop.Ingredients.Title",
                {
                    Cart("CommonCart", Anchor::Left, "UI/basket_common", "Shop.Ingredients.Common",
                         ButtonStyle::Yellow),
                    Cart("PremiumCart", Anchor::Right, "UI/basket_premium", "Shop.Ingredients.Premium",
                         ButtonStyle::Purple),
                }));
}

Node Scroll()
{
    Node content = Attach<engine::VerticalLayoutGroup>(
        Group({.name = "Content",
               .place = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}},
               .children = {AdOffer(), Baskets()}}),
        [](engine::VerticalLayoutGroup& column) {
            column.SetSpacing(30);
            column.SetPadding({0, 0, 10, 10});
            column.SetChildAlignment(engine::Alignment::UpperCenter);
            column.SetControlsChildSize(0, false);
            column.SetControlsChildSize(1, false);
            column.SetForcesExpand(0, false);
            column.SetForcesExpand(1, false);
        });
    content = Attach<engine::ContentSizeFitter>(std::move(content), [](engine::ContentSizeFitter& fitter) {
        fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    });
    Node viewport = Attach<engine::Mask>(
        Picture({.name = "Viewport", .sprite = "UI/rounded", .children = {std::move(content)}}),
        [](engine::Mask& mask) { mask.SetShowMaskGraphic(false); });
    return Attach<engine::ScrollRect>(Picture({.name = "Scroll View",
                                               .place = Fill(40, 50, 40, 170),
                                               .color = {1, 1, 1, 0},
                                               .touchable = true,
                                               .children = {std::move(viewport)}}),
                                      [](engine::ScrollRect& scroll) {
                                          scroll.SetHorizontal(false);
                                          scroll.SetMovementType(engine::ScrollRect::Movement::Elastic);
                                      });
}

} // namespace

engine::Object& BuildShopLayout(engine::Object& canvas)
{
    engine::Object& root = Build(canvas, parts::PopupFrame("Shop", {960, 1420}, "Shop.Title", {Scroll()}));
    engine::Object& scrolled = root.Get("Popup/Scroll View");
    auto& scroll = scrolled.Require<engine::ScrollRect>();
    scroll.SetViewport(&scrolled.Get("Viewport"));
    scroll.SetContent(&scrolled.Get("Viewport/Content"));
    auto& view = root.AddComponent<ShopView>();
    view.SetViewId("shop");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
