/*
 * Describes cells as trees of nodes, then builds each tree into a template object for a pool. A
 * node is only a description: its dress runs later, when Build makes the object.
 * ClientCellTemplate and IngredientCellTemplate return unbuilt nodes, which a caller may still
 * change or place elsewhere. BuildCollectionTemplates hands its nodes to Register, which builds
 * them under the holder and keeps the address of the pooled component. Children are listed from
 * back to front, and their names are how built parts are found again.
 */
#include "scene/templates/CollectionTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/cells/ClientProfileCell.h"
#include "screens/cells/IngredientProfileCell.h"
#include "screens/cells/IngredientSelectionCell.h"
#include "screens/cells/IngredientsGrid.h"
#include "screens/cells/IngredientsTitle.h"
#include "screens/cells/ProfileCell.h"
#include "screens/cells/Separator.h"

namespace morsel {

using namespace kit;

namespace {

// The insets used in these cells are fixed units that do not scale with the side: Fill(4) leaves
// 192 of the 200, Fill(12) leaves 176. A cell resized after building needs its insets set anew.
constexpr glm::vec2 kCell{200, 200};

// A band across the foot of a portrait not unlocked yet: its label reads on the band in one line
// while the silhouette above stays whole.
Node UnknownText(std::string key)
{
    Node label = Text({.name = "Label",
                       .place = Fill(6, 2, 6, 2),
                       .key = std::move(key),
                       .kind = TextKind::Small,
                       .color = theme::kWhite,
                       .wrap = false});
    // The longer languages need a smaller line to stay on the band.
    label.dress = [dress = std::move(label.dress)](engine::Object& object) {
        // The first dress must run before the lines below, since it puts the Label on the object.
        // It is called unchecked, so the node from Text has to carry one.
        dress(object);
        auto& text = object.Require<engine::Label>();
        // Changing a copy of the finished style keeps all that the dress has set except the
        // smallest size: a font size of 40 could shrink to 14.
        engine::TextStyle style = text.Style();
        style.minSize = style.fontSize * 0.35f;
        text.SetStyle(style);
    };
    return Picture({.name = "UnknownText",
                    .place = Band(Anchor::Bottom, 40, 12, 10),
                    .sprite = "UI/rounded",
                    .color = theme::kPurple,
                    .children = {std::move(label)}});
}

// Minimum and preferred height are equal, which leaves a layout no range to squeeze the row in.
// Callers repeat the number in the node's own size (110 for the title, 40 for the separator), so
// change both together.
Node Height(Node node, float height)
{
    return parts::Attach<engine::LayoutElement>(std::move(node), [height](engine::LayoutElement& element) {
        element.SetPreferredSizes({-1, height});
        element.SetMinSizes({-1, height});
    });
}

template <typename Cell> PoolItem Register(engine::Object& templates, const Node& node)
{
    engine::Object& built = Build(templates, node);
    // The item holds a bare address, so the object under templates has to outlive it. An amount of
    // zero asks for no copies ahead.
    return {.prefab = &built.Require<Cell>(), .amount = 0};
}

} // namespace

// Outline and back are nested plates, 192 and 176 units wide, which leaves a plum rim of 8 on each
// side. The level selection edits this node and looks up its children by name, so a child renamed
// here must be renamed there too.
Node ClientCellTemplate(const std::string& poolId)
{
    Node cell = Button(
        {.name = "ClientCell",
         .place = At(Anchor::Center, {0, 0}, kCell),
         .style = ButtonStyle::Bare,
         .children = {
             Picture({.name = "Outline", .place = Fill(4), .sprite = "UI/rounded", .color = theme::kPlum}),
             Picture({.name = "Back", .place = Fill(12), .sprite = "UI/rounded", .color = theme::kCreamDeep}),
             parts::AddressablePicture("ClientImage", Fill(18, 22, 18, 14)),
             UnknownText("Collection.Unknown"),
             Picture({.name = "HasCardImage",
                      .place = At(Anchor::TopRight, {-6, -6}, {64, 64}),
                      .sprite = "Icons/card",
                      .fit = Fit::Aspect}),
             parts::Notification(At(Anchor::TopLeft, {-4, 4}, {58, 58})),
         }});
    // The id is copied into the setter, which runs only at Build: the level selection passes a
    // temporary string and builds the node in a later statement, when a reference would dangle.
    return parts::Attach<ClientProfileCell>(std::move(cell),
                                            [poolId](ClientProfileCell& c) { c.SetPoolId(poolId); });
}

Node IngredientCellTemplate(std::string name, const std::string& poolId, bool tappable)
{
    // Both forms of the cell share these parts. Of the 200 units the frame takes 192, the
    // patterned back 180 and the picture 152.
    std::vector<Node> children{
        Picture({.name = "Frame", .place = Fill(4), .sprite = "UI/rounded", .color = theme::kPlum}),
        popup::PatternedBack(Fill(10)),
        parts::AddressablePicture("IngredientImage", Fill(24)),
        UnknownText("Collection.NotOwned"),
        popup::LevelPlate(At(Anchor::BottomRight, {-2, 2}, {84, 58})),
        parts::Notification(At(Anchor::TopLeft, {-4, 4}, {58, 58})),
    };
    // Just one branch of the conditional is evaluated, so the name and the children are moved from
    // once.
    Node cell = tappable ? Button({.name = std::move(name),
                                   .place = At(Anchor::Center, {0, 0}, kCell),
                                   .style = ButtonStyle::Bare,
                                   .children = std::move(children)})
                         : Group({.name = std::move(name),
                                  .place = At(Anchor::Center, {0, 0}, kCell),
                                  .children = std::move(children)});
    return parts::Attach<IngredientProfileCell>(std::move(cell),
                                                [poolId](IngredientProfileCell& c) { c.SetPoolId(poolId); });
}

std::vector<PoolItem> BuildCollectionTemplates(engine::Object& templates)
{
    std::vector<PoolItem> items;
    items.push_back(Register<ClientProfileCell>(templates, ClientCellTemplate("collection_client_cell")));
    items.push_back(Register<IngredientProfileCell>(
        templates, IngredientCellTemplate("IngredientCell", "collection_ingredient_cell", true)));

    // The text starts 136 from the left, clear of the icon, which ends at 20 + 96 = 116.
    items.push_back(Register<IngredientsTitle>(
        templates, parts::Attach<IngredientsTitle>(
                       Height(Group({.name = "IngredientsTitle",
                                     .place = At(Anchor::Center, {0, 0}, {800, 110}),
                                     .children = {Picture({.name = "Icon",
                                                           .place = At(Anchor::Left, {20, 0}, {96, 96}),
                                                           .fit = Fit::Aspect}),
                                                  Text({.name = "Text",
                                                        .place = Fill(136, 0, 20, 0),
                                                        .kind = TextKind::Heading,
                                                        .align = engine::HorizontalAlignment::Left,
                                                        .wrap = false})}}),
                              110))));

    // A plain node is enough, as the grid draws nothing itself. GridContent supplies the dress
    // that lays out its cells, and Attach adds the component on top of it.
    items.push_back(Register<IngredientsGrid>(
        templates,
        parts::Attach<IngredientsGrid>(Node{
            .name = "IngredientsGrid",
            .place = At(Anchor::Center, {0, 0}, {800, 200}),
            .dress = popup::GridContent(4, {20, 20}, {.left = 0, .right = 0, .top = 0, .bottom = 10})})));

    items.push_back(Register<Separator>(
        templates, parts::Attach<Separator>(
                       Height(Picture({.name = "Separator",
                                       .place = At(Anchor::Center, {0, 0}, {800, 40}),
                                       .children = {Picture({.name = "Line",
                                                             .place = Band(Anchor::Center, 8, 0, 40),
                                                             .sprite = "UI/rounded",
                                                             .color = theme::kCreamDeep})}}),
                              40))));

    // Listed first, the highlight lies behind the frame: 220 units against 192, it shows as a gold
    // rim of 14 on each side.
    items.push_back(Register<IngredientSelectionCell>(
        templates,
        parts::Attach<IngredientSelectionCell>(Button(
            {.name = "SelectionCell",
             .place = At(Anchor::Center, {0, 0}, kCell),
             .style = ButtonStyle::Bare,
             .children = {
                 Picture({.name = "Highlight",
                          .place = Fill(-10),
                          .sprite = "UI/highlight",
                          .color = theme::kGold}),
                 Picture({.name = "Frame", .place = Fill(4), .sprite = "UI/rounded", .color = theme::kPlum}),
                 popup::PatternedBack(Fill(10)),
                 parts::AddressablePicture("IngredientImage", Fill(24)),
                 popup::LevelPlate(At(Anchor::BottomRight, {-2, 2}, {84, 58})),
                 parts::Notification(At(Anchor::TopLeft, {-4, 4}, {58, 58})),
             }}))));

    // The picture sits in the plate named Mask: 242 by 306 becomes 218 by 282 inside the plate and
    // 202 by 266 for the picture. The overlay follows the picture in that plate and so covers it,
    // at an opacity of 0.6 that lets it show through. The lock icon belongs to the cell itself and
    // comes last, above the overlay.
    items.push_back(Register<ProfileCell>(
        templates,
        parts::Attach<ProfileCell>(Button(
            {.name = "ProfileCell",
             .place = At(Anchor::Center, {0, 0}, {242, 306}),
             .style = ButtonStyle::Bare,
             .children = {
                 Picture({.name = "Highlight",
                          .place = Fill(-10),
                          .sprite = "UI/highlight",
                          .color = theme::kGold}),
                 Picture({.name = "Frame", .place = Fill(4), .sprite = "UI/rounded", .color = theme::kPlum}),
                 Picture({.name = "Mask",
                          .place = Fill(12),
                          .sprite = "UI/rounded",
                          .color = theme::kSky,
                          .children = {parts::AddressablePicture("Image", Fill(8)),
                                       Picture({.name = "LockOverlay",
                                                .place = Fill(),
                                                .sprite = "UI/rounded",
                                                .color = theme::Hex(0x3b2440, 0.6f),
                                                .children = {Text({.name = "Text",
                                                                   .place = Band(Anchor::Bottom, 70, 12, 8),
                                                                   .kind = TextKind::Number,
                                                                   .color = theme::kWhite,
                                                                   .outline = true,
                                                                   .wrap = false})}})}}),
                 Picture({.name = "LockIcon",
                          .place = At(Anchor::TopRight, {-10, -10}, {70, 70}),
                          .sprite = "UI/lock",
                          .fit = Fit::Aspect}),
             }}))));
    return items;
}

} // namespace morsel
