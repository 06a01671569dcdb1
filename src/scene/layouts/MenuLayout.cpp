/*
 * Builds the menu popup out of node descriptions and adds a MenuView to its root. Two pages share
 * the popup's Content group: one lists a tappable row for each of five ingredient types, the other
 * shows a single row above a four-column scroll grid. Both pages use the same row parts, so a
 * change to those shows in both. Nodes are only descriptions until Build runs; the callbacks given
 * to Attach and dress work on the real objects at that point.
 */
#include "scene/layouts/MenuLayout.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "scene/templates/CollectionTemplates.h"
#include "screens/MenuRecapView.h"
#include "screens/MenuSelectionView.h"
#include "screens/MenuView.h"
#include "screens/cells/MenuCell.h"
#include "screens/cells/Separator.h"

namespace morsel {

using namespace kit;

namespace {

// Shared by the list rows, the selection page's row and the portrait, which is 190 - 28 = 162
// square and so keeps 14 free above and below.
constexpr float kRowHeight = 190;

// Gives a node a fixed height inside a layout group by setting minimum and preferred height to the
// same value. The -1 leaves the width unstated, so the group decides it.
Node Sized(Node node, float height)
{
    return parts::Attach<engine::LayoutElement>(std::move(node), [height](engine::LayoutElement& element) {
        element.SetMinSizes({-1, height});
        element.SetPreferredSizes({-1, height});
    });
}

// A row of the menu: the ingredient's portrait, its name, and its type's name and icon.
std::vector<Node> RowParts()
{
    // The template's own place is replaced, since here the portrait has to fit the row's left end.
    Node profile = IngredientCellTemplate("Profile", "", false);
    profile.place = At(Anchor::Left, {14, 0}, {kRowHeight - 28, kRowHeight - 28});
    // The insets depend on the neighbours and on the row's height. The portrait ends at 14 + 162 =
    // 176, so the texts start at 200; the type's icon takes the last 30 + 110 = 140, so they stop
    // 150 from the right. Measured from the bottom of a 190 high row, the name's box runs from 80
    // to 174 and the type's from 20 to 90.
    return {
        Picture({.name = "Back", .sprite = "UI/pill", .color = theme::kWhite}),
        std::move(profile),
        Text({.name = "Name",
              .place = Fill(200, 80, 150, 16),
              .kind = TextKind::Heading,
              .align = engine::HorizontalAlignment::Left,
              .wrap = false}),
        Text({.name = "CategoryName",
              .place = Fill(200, 20, 150, 100),
              .kind = TextKind::Small,
              .color = theme::kPlumSoft,
              .align = engine::HorizontalAlignment::Left,
              .wrap = false}),
        Picture(
            {.name = "CategoryImage", .place = At(Anchor::Right, {-30, 0}, {110, 110}), .fit = Fit::Aspect}),
    };
}

// The whole row is a bare button, so a tap anywhere on it counts, and its look comes from RowParts
// alone.
Node RecapRow(IngredientType type)
{
    Node row = Button({.name = "MenuCell",
                       .place = At(Anchor::Center, {0, 0}, {860, kRowHeight}),
                       .style = ButtonStyle::Bare,
                       .children = RowParts()});
    // The type is captured by value because the callback runs during Build, long after the loop in
    // RecapPage has moved on.
    row = parts::Attach<MenuCell>(std::move(row), [type](MenuCell& cell) { cell.SetIngredientType(type); });
    return Sized(std::move(row), kRowHeight);
}

// An 8 high line centred in a 24 high box, which leaves 8 of air above and below it on top of the
// list's own spacing.
Node SeparatorLine()
{
    return Sized(
        parts::Attach<Separator>(Group({.name = "Separator",
                                        .place = At(Anchor::Center, {0, 0}, {860, 24}),
                                        .children = {Picture({.name = "Line",
                                                              .place = Band(Anchor::Center, 8, 0, 60),
                                                              .sprite = "UI/rounded",
                                                              .color = theme::kCreamDeep})}})),
        24);
}

// Each page gets its own canvas group, so that one page can be faded or shut off to touches
// without affecting the other.
Node Page(Node node)
{
    return parts::Attach<engine::CanvasGroup>(std::move(node));
}

Node RecapPage()
{
    std::vector<Node> rows;
    constexpr IngredientType kTypes[] = {IngredientType::CEREAL, IngredientType::PLANT, IngredientType::MEAT,
                                         IngredientType::DAIRY, IngredientType::CONFECTION};
    // A separator goes in before each row except the first, so five types give five rows and four
    // separators, nine children in all, with no line at either end.
    for (IngredientType type : kTypes) {
        if (!rows.empty())
            rows.push_back(SeparatorLine());
        rows.push_back(RecapRow(type));
    }
    Node list{.name = "Content",
              .place = Fill(0, 0, 0, 0),
              .dress =
                  [](engine::Object& object) {
                      // The children add up to 5 x 190 + 4 x 24 = 1046, the eight gaps to 48 and
                      // the padding to 40: 1134 in all. The popup leaves 1500 - 40 - 140 = 1320,
                      // so one more type with its separator (226 with gaps) would no longer fit.
                      auto& layout = object.AddComponent<engine::VerticalLayoutGroup>();
                      layout.SetSpacing(6);
                      // The rows' lip and the popup's own take from the room below the last
                      // row, which gets more so that it looks as wide as the sides.
                      layout.SetPadding({.left = 10, .right = 10, .top = 10, .bottom = 30});
                      layout.SetControlsChildSize(0, true);
                      layout.SetControlsChildSize(1, true);
                      // Axis 0 is the width and axis 1 the height: rows stretch across the list
                      // but keep the height Sized gave them.
                      layout.SetForcesExpand(0, true);
                      layout.SetForcesExpand(1, false);
                      layout.SetChildAlignment(engine::Alignment::UpperCenter);
                  },
              .children = std::move(rows)};
    return Page(
        parts::Attach<MenuRecapView>(Group({.name = "MenuRecapView", .children = {std::move(list)}})));
}

Node SelectionPage()
{
    Node equipped = Group(
        {.name = "MenuCell", .place = At(Anchor::Top, {0, -150}, {860, kRowHeight}), .children = RowParts()});
    // Unlike the recap rows, this one is a plain group with no type set here, and it is placed by
    // hand, so it needs no layout element.
    equipped = parts::Attach<MenuCell>(std::move(equipped));
    // The page is stacked by fixed distances from its top: title 10 to 130, row 150 to 340, the
    // prompt 355 to 425, the inset from 440 and the list from 450. Making one taller means moving
    // all those below it.
    return Page(parts::Attach<MenuSelectionView>(
        Group({.name = "MenuSelectionView",
               .children = {
                   Picture({.name = "IngredientIcon",
                            .place = At(Anchor::TopLeft, {20, -10}, {120, 120}),
                            .fit = Fit::Aspect}),
                   Text({.name = "Title",
                         .place = At(Anchor::Top, {60, -10}, {640, 120}),
                         .kind = TextKind::Heading,
                         .align = engine::HorizontalAlignment::Left,
                         .wrap = false}),
                   std::move(equipped),
                   Text({.name = "Choose",
                         .place = At(Anchor::Top, {0, -355}, {860, 70}),
                         .key = "Menu.Choose",
                         .kind = TextKind::Small,
                         .color = theme::kPlumSoft,
                         .wrap = false}),
                   Picture({.name = "Inset", .place = Fill(0, 0, 0, 440), .sprite = "UI/panel_inner"}),
                   popup::ScrollList(
                       Fill(10, 10, 10, 450),
                       popup::GridContent(4, {20, 20}, {.left = 20, .right = 20, .top = 20, .bottom = 20})),
               }})));
}

} // namespace

engine::Object& BuildMenuLayout(engine::Object& canvas)
{
    engine::Object& root =
        Build(canvas, parts::PopupFrame("Menu", {980, 1500}, "Menu.Title",
                                        {
                                            Group({.name = "Content",
                                                   .place = Fill(40, 40, 40, 140),
                                                   .children = {RecapPage(), SelectionPage()}}),
                                            Button({.name = "PreviousButton",
                                                    .place = At(Anchor::TopLeft, {-30, 30}, {130, 130}),
                                                    .style = ButtonStyle::Round,
                                                    .icon = "UI/arrow"}),
                                        }));
    // The arrow points back to the first page.
    root.Get("Popup/PreviousButton/Icon").Rect().SetLocalEulerAngles({0, 0, 180});
    // Added once the tree is built and the arrow turned, so the view starts from a finished popup.
    auto& view = root.AddComponent<MenuView>();
    view.SetViewId("menu");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
