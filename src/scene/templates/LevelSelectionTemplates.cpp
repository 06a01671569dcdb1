/*
 * Builds the templates from which a level card and the contents of its rows are copied. The card,
 * the type icon and the plus mark are described as nodes and built in one go, while the client
 * preview starts from the collection's cell, loses a child before it is built and is resized
 * afterwards. Item then takes the Poolable of each built object, whatever its exact class, for the
 * list the pool receives.
 */
#include "scene/templates/LevelSelectionTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizedLabel.h"
#include "scene/kit/InterfaceSprites.h"
#include "scene/layouts/ScreenParts.h"
#include "scene/templates/CollectionTemplates.h"
#include "screens/cells/IngredientTypeCell.h"
#include "screens/cells/LevelSelectionCell.h"

namespace morsel {

using namespace kit;
using parts::Attach;

namespace {

// Both the height of a card's client row and the side of a preview. Six previews with gaps of 8
// take 6 * 112 + 5 * 8 = 712 of the row's 800, and a gap and the 60 wide plus mark bring that to
// 780. A seventh preview would need 832.
constexpr float kPreviewSide = 112;

Node Row(std::string name, Place place, float spacing)
{
    Node row = Attach<engine::HorizontalLayoutGroup>(
        Group({.name = std::move(name), .place = place}), [spacing](engine::HorizontalLayoutGroup& group) {
            group.SetSpacing(spacing);
            group.SetChildAlignment(engine::Alignment::MiddleLeft);
            // The group only places its children, on both axes: with control on it would resize
            // the icons and previews, and with expansion on it would spread them over the row
            // instead of packing them from the left.
            group.SetControlsChildSize(0, false);
            group.SetControlsChildSize(1, false);
            group.SetForcesExpand(0, false);
            group.SetForcesExpand(1, false);
        });
    return Attach<engine::CanvasGroup>(std::move(row));
}

Node Card()
{
    // The root is fully transparent yet touchable, so it takes taps over the whole card while
    // Background does the drawing. With the pivot on the top edge, a change of height moves only
    // the bottom one. The rows are placed by their distance from the top: ingredients from 110 to
    // 194, clients from 204 to 316, effect text from 330 to 430.
    Node card = Picture({
        .name = "LevelSelectionCell",
        .place = {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0.5f, 1}, .size = {880, 125}},
        .color = {1, 1, 1, 0},
        .touchable = true,
        .children = {
            Picture({.name = "Background", .sprite = "UI/level_card"}),
            Text({.name = "TitleText", .place = At(Anchor::TopLeft, {44, -12}, {620, 92}), .kind = TextKind::Heading,
                  .align = engine::HorizontalAlignment::Left, .literal = true, .wrap = false}),
            Picture({.name = "CompleteImage", .place = At(Anchor::TopRight, {-44, -10}, {96, 96}), .sprite = "UI/stamp", .fit = Fit::Aspect}),
            Row("IngredientsContainer", At(Anchor::TopLeft, {44, -110}, {440, 84}), 12),
            Attach<engine::CanvasGroup>(Group({
                .name = "GoalsContainer",
                .place = At(Anchor::TopRight, {-44, -110}, {360, 84}),
                .children = {
                    Text({.name = "ClientsText", .place = Fill(0, 42, 0, 0), .kind = TextKind::Small, .align = engine::HorizontalAlignment::Right, .wrap = false}),
                    Text({.name = "TurnsText", .place = Fill(0, 0, 0, 42), .kind = TextKind::Small, .align = engine::HorizontalAlignment::Right, .wrap = false}),
                },
            })),
            Row("ClientContainer", At(Anchor::TopLeft, {44, -204}, {800, kPreviewSide}), 8),
            Text({.name = "EffectText", .place = At(Anchor::TopLeft, {44, -330}, {800, 100}), .kind = TextKind::Small,
                  .color = theme::kPurple}),
            Attach<engine::CanvasGroup>(Button({.name = "PlayButton", .place = At(Anchor::Bottom, {0, 16}, {440, 104}), .style = ButtonStyle::Green, .text = " "})),
        },
    });
    card = Attach<engine::Button>(std::move(card));
    card = Attach<engine::CanvasGroup>(std::move(card));
    return Attach<LevelSelectionCell>(std::move(card), [](LevelSelectionCell& cell) {
        // The hard card is light enough for its dark title and dark enough for its white counts.
        cell.SetColors(theme::kCream, theme::kPurple);
        // The 125 repeats the height in the card's place above; keep the two equal.
        cell.SetHeights(450, 125);
    });
}

Node TypeIcon()
{
    return Attach<IngredientTypeCell>(
        Picture({.name = "IngredientTypeCell", .place = {.size = {84, 84}}, .fit = Fit::Aspect}));
}

// The mark needs no behaviour of its own, so a plain Poolable with an id serves as its component.
Node MoreClients()
{
    return Attach<Poolable>(Picture({.name = "MoreClientsCell",
                                     .place = {.size = {60, 60}},
                                     .sprite = "Icons/plus",
                                     .color = theme::kPlumSoft,
                                     .fit = Fit::Aspect}),
                            [](Poolable& mark) { mark.SetPoolId("more_clients_cell"); });
}

// A client's portrait at the size of a card's row, six of them across. Its frame, card mark and
// unknown mark are drawn to that size: a client not met yet keeps its whole silhouette, with a
// small "?" at its foot in place of the collection's band.
engine::Object& ClientPreview(engine::Object& holder)
{
    // A level card tells nothing of new cards: that is the collection's news.
    Node preview = ClientCellTemplate("client_cell");
    // Removed from the description, before Build, so that no such object is made at all.
    std::erase_if(preview.children, [](const Node& child) { return child.name == "Notification"; });
    engine::Object& cell = Build(holder, preview);
    // The children keep the insets of a 200 unit cell, so each is placed again for 112. The
    // portrait's new insets leave it 92 by 92; the old ones would have left 76 by 76.
    cell.Rect().SetSizeDelta({kPreviewSide, kPreviewSide});
    Fill(2).ApplyTo(cell.Get("Outline"));
    Fill(7).ApplyTo(cell.Get("Back"));
    Fill(10, 12, 10, 8).ApplyTo(cell.Get("ClientImage"));
    At(Anchor::TopRight, {-3, -3}, {42, 42}).ApplyTo(cell.Get("HasCardImage"));
    engine::Object& mark = cell.Get("UnknownText");
    At(Anchor::BottomRight, {-3, 3}, {42, 42}).ApplyTo(mark);
    auto& disc = mark.Require<engine::Image>();
    disc.SetSprite(InterfaceSprites::Current().Get("UI/circle"));
    disc.SetType(engine::ImageType::Simple);
    // Drops the insets meant for the wide band, so that the single sign has the whole disc.
    Fill().ApplyTo(mark.Get("Label"));
    mark.Get<engine::LocalizedLabel>("Label").SetKey("Collection.UnknownMark");
    return cell;
}

PoolItem Item(engine::Object& prefab, int amount)
{
    return {.prefab = &prefab.Require<Poolable>(), .amount = amount};
}

} // namespace

std::vector<PoolItem> BuildLevelSelectionTemplates(engine::Object& holder)
{
    return {
        Item(Build(holder, Card()), 6),
        Item(Build(holder, TypeIcon()), 12),
        Item(Build(holder, MoreClients()), 4),
        Item(ClientPreview(holder), 14),
    };
}

} // namespace morsel
