#include "scene/templates/ClientTemplates.h"

#include "engine/core/Object.h"
#include "engine/particles/Trail.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/presentation/AddressableImage.h"
#include "play/Bullet.h"
#include "play/Client.h"
#include "play/ClientAnimation.h"
#include "play/ClientContainerCell.h"
#include "play/Loot.h"
#include "play/ShapeCell.h"
#include "scene/kit/Widgets.h"

#include <functional>
#include <string>
#include <utility>

namespace morsel {

using namespace kit;

namespace {

// The satiety that fills the bubble from its bottom: a warm butter.
constexpr glm::vec4 c_satietyFill = theme::Hex(0xffe7a0);
// The countdown badge of a calm client.
constexpr glm::vec4 c_badgeColor = theme::kPurple;
// A request's cells, after the client's own 0.7, nearly as large as the board's: three of them
// still fit across the bubble and, turned, down it below the satiety pill.
constexpr float c_requestEnlargement = 1.4f;
// Size of a board cell, which a thrown obstacle keeps on its way to the board.
constexpr float c_attackCellSize = 140;

// The node with more made on its object after what it already makes.
Node With(Node node, std::function<void(engine::Object&)> more)
{
    node.dress = [first = std::move(node.dress), more = std::move(more)](engine::Object& object) {
        if (first)
            first(object);
        more(object);
    };
    return node;
}

// The satiety, filling the bubble from its bottom up to an amount, in the bubble's own rounded
// shape: a clipping mask would do the same but end the batch of every client on screen.
Node SatietyFill()
{
    return With(
        Picture({.name = "FillImage", .sprite = "UI/bubble_fill", .color = c_satietyFill, .amount = 0}),
        [](engine::Object& object) {
            auto& fill = object.Require<engine::Image>();
            fill.SetType(engine::ImageType::Filled);
            fill.SetFillMethod(engine::FillMethod::Vertical);
            fill.SetFillOrigin(0);
        });
}

// Inside the bubble's outline: the satiety, and above it the holder of the request, clear of the
// satiety pill, which shows a request larger than the client's own scale of it, so that its
// cells read nearly as well as the board's.
Node BubbleContent()
{
    return Group({.name = "BubbleContent",
                  .place = Fill(7),
                  .children = {SatietyFill(), With(Group({.name = "Request", .place = Fill(0, 0, 0, 30)}),
                                                   [](engine::Object& object) {
                                                       object.Rect().SetLocalScale(
                                                           glm::vec3(c_requestEnlargement));
                                                   })}});
}

// The satiety pill on the bubble's top edge.
Node BubbleOutline()
{
    return Group({
        .name = "BubbleOutline",
        .children = {Picture(
                         {.name = "Pill", .place = At(Anchor::Top, {0, 40}, {160, 76}), .sprite = "UI/pill"}),
                     Text({.name = "HungerValue",
                           .place = At(Anchor::Top, {0, 34}, {130, 60}),
                           .text = "0/1",
                           .kind = TextKind::Small,
                           .wrap = false})},
    });
}

// The request bubble, its top a little below the client's, over its tail.
Node Bubble()
{
    return With(
        Group({
            .name = "ShapeContainer",
            .place = {.anchorMin = {0.5f, 0.935f},
                      .anchorMax = {0.5f, 0.935f},
                      .pivot = {0.5f, 1},
                      .size = {300, 290}},
            .children = {Picture({.name = "Tail",
                                  .place = At(Anchor::Bottom, {0, -44}, {80, 56}),
                                  .sprite = "UI/bubble_tail"}),
                         Picture({.name = "Body", .sprite = "UI/bubble"}), BubbleContent(), BubbleOutline()},
        }),
        [](engine::Object& object) { object.AddComponent<engine::CanvasGroup>(); });
}

// The portrait, at the sprite's proportions, standing on the table; tapping it shows the
// client's details.
Node Portrait(float height)
{
    return With(
        Picture({.name = "Image", .place = At(Anchor::Bottom, {0, 6}, {height, height}), .touchable = true}),
        [](engine::Object& object) {
            object.AddComponent<AddressableImage>();
            object.AddComponent<engine::AspectRatioFitter>().SetMode(
                engine::AspectRatioFitter::Mode::HeightControlsWidth);
            object.AddComponent<engine::Button>();
        });
}

Node Countdown()
{
    Node badge = Badge(
        {.name = "CountdownContainer",
         .place = {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {112, 70}, .size = {100, 100}},
         .color = c_badgeColor,
         .text = "1"});
    badge.children.front().name = "CountdownText";
    return badge;
}

// Where obstacles and shots leave from: a piece cell at the portrait's heart whose own
// pictures have no size, so the colour a thrown obstacle gives it never shows.
Node AttackCell()
{
    return With(Group({.name = "AttackCell",
                       .place = At(Anchor::Bottom, {0, 160}, {c_attackCellSize, c_attackCellSize}),
                       .children = {Picture({.name = "Background", .place = At(Anchor::Center, {}, {0, 0})}),
                                    Picture({.name = "Outline", .place = At(Anchor::Center, {}, {0, 0})})}}),
                [](engine::Object& object) { object.AddComponent<ShapeCell>(); });
}

engine::Object& BuildClient(engine::Object& holder, const std::string& poolId, bool boss)
{
    std::vector<Node> children{Bubble(), Portrait(boss ? 316 : 300)};
    children.push_back(Countdown());
    children.push_back(AttackCell());
    engine::Object& client =
        Build(holder, Group({
                          .name = poolId,
                          .place = {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .size = {340, 0}},
                          .children = std::move(children),
                      }));
    client.AddComponent<ClientAnimation>().SetIdleDuration(1);
    auto& component = client.AddComponent<Client>();
    component.SetPoolId(poolId);
    component.SetBadgeColors(c_badgeColor, theme::kRed);
    return client;
}

engine::Object& BuildSlot(engine::Object& holder)
{
    engine::Object& slot = Build(holder, Group({.name = "client_container_cell"}));
    slot.AddComponent<engine::LayoutElement>().SetFlexibleSizes({1, 1});
    slot.AddComponent<ClientContainerCell>().SetPoolId("client_container_cell");
    return slot;
}

engine::Object& BuildLoot(engine::Object& holder, const std::string& poolId, const std::string& icon)
{
    engine::Object& pickup = Build(
        holder,
        Picture(
            {.name = poolId, .place = At(Anchor::Center, {}, {84, 84}), .sprite = icon, .fit = Fit::Aspect}));
    auto& loot = pickup.AddComponent<Loot>();
    loot.SetPoolId(poolId);
    // Wider than the defaults, so that a drop reads on a phone held at arm's length.
    loot.SetJumpOffsetX({-90, 90});
    loot.SetJumpOffsetY({-40, -90});
    loot.SetJumpPower(60);
    loot.SetJumpDuration({0.3f, 0.4f});
    return pickup;
}

engine::Object& BuildBullet(engine::Object& holder)
{
    engine::Object& shot = Build(holder, Picture({.name = "bullet",
                                                  .place = At(Anchor::Center, {}, {56, 56}),
                                                  .sprite = "UI/bullet",
                                                  .children = {Group({.name = "Trail", .place = Fill()})}}));
    auto& trail = shot.Get("Trail").AddComponent<engine::Trail>();
    trail.SetLifetime(0.22f);
    trail.SetWidths(40, 0);
    trail.SetColors(theme::Hex(0xffb36b, 0.9f), theme::Hex(0xff6b4a, 0));
    shot.AddComponent<Bullet>().SetPoolId("bullet");
    return shot;
}

PoolItem Item(engine::Object& prefab, int amount)
{
    return {.prefab = &prefab.Require<Poolable>(), .amount = amount};
}

} // namespace

std::vector<PoolItem> BuildClientTemplates(engine::Object& holder)
{
    return {
        Item(BuildClient(holder, "client", false), 4),
        Item(BuildClient(holder, "boss", true), 1),
        Item(BuildSlot(holder), 4),
        Item(BuildLoot(holder, "loot_card", "Icons/card"), 1),
        Item(BuildLoot(holder, "loot_coin", "Icons/coin"), 8),
        Item(BuildLoot(holder, "loot_diamond", "Icons/diamond"), 4),
        Item(BuildBullet(holder), 4),
    };
}

Node ClientRow(Place place)
{
    return With(Group({.name = "ClientContainer", .place = place}), [](engine::Object& object) {
        auto& row = object.AddComponent<engine::HorizontalLayoutGroup>();
        row.SetControlsChildSize(0, true);
        row.SetControlsChildSize(1, true);
        row.SetForcesExpand(0, true);
        row.SetForcesExpand(1, true);
    });
}

} // namespace morsel
