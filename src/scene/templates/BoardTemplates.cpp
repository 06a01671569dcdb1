#include "scene/templates/BoardTemplates.h"

#include "engine/core/Object.h"
#include "engine/particles/Trail.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RayTarget.h"
#include "foundation/presentation/AddressableImage.h"
#include "play/BottomContainerCell.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "scene/kit/Widgets.h"

namespace morsel {

using namespace kit;

namespace {

// Enough for the largest board and the pieces around it, so that a level opens without copying.
constexpr int kCellCopies = 36;
constexpr int kIngredientCopies = 60;
constexpr int kObstacleCopies = 12;

// A cell's background takes its ingredient type's colour, the strong fill of the type's mark; a
// white wash over it gives the pale fill an ingredient shows on. The empty and highlight tints
// are chosen so that, washed, they show the cream of an empty cell, a warm yellow and a soft red.
constexpr float kWash = 0.5f;
constexpr glm::vec4 kEmpty = theme::Hex(0xddaf65);
constexpr glm::vec4 kAvailable = theme::Hex(0xffe161);
constexpr glm::vec4 kUnavailable = theme::Hex(0xff3d29);

Node GridCellNode()
{
    return {
        .name = "GridCell",
        // Pivot in the middle: what the cell holds sits at its local origin.
        .place = {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0.5f, 0.5f}, .size = {153, 153}},
        .dress =
            [](engine::Object& object) {
                auto& cell = object.AddComponent<GridCell>();
                cell.SetAvailableColor(kAvailable);
                cell.SetUnavailableColor(kUnavailable);
                object.AddComponent<engine::RayTarget>().SetLayer("Grid");
            },
        .children =
            {
                Picture({.name = "Background", .sprite = "UI/tile", .color = kEmpty}),
                Picture({.name = "Wash", .sprite = "UI/tile", .color = {1, 1, 1, kWash}}),
            },
    };
}

// Partly a share of the ingredient's size, so that the badge that reads well on a large board
// cell does not hide the picture on the small cells of a piece in the tray.
constexpr float kCountdownShare = 0.3f;
constexpr float kCountdownBase = 20;

Place CountdownPlace()
{
    return {.anchorMin = {1 - kCountdownShare, 1 - kCountdownShare},
            .anchorMax = {1, 1},
            .pivot = {1, 1},
            .position = {6, 6},
            .size = {kCountdownBase, kCountdownBase}};
}

// The picture, drawn over its trail, with its countdown in the upper corner.
Node IngredientNode(const char* name, const char* poolId)
{
    Node image = Picture({.name = "Image", .fit = Fit::Aspect, .touchable = true});
    image.dress = [base = image.dress](engine::Object& object) {
        base(object);
        object.AddComponent<AddressableImage>();
    };
    return {
        .name = name,
        .place = Fill(),
        .dress =
            [poolId](engine::Object& object) {
                object.AddComponent<Ingredient>(poolId);
                object.AddComponent<engine::Button>();
            },
        .children =
            {
                {.name = "Trail",
                 .dress =
                     [](engine::Object& object) {
                         auto& trail = object.AddComponent<engine::Trail>();
                         trail.SetWidths(36, 0);
                         trail.SetLifetime(0.25f);
                     },
                 .active = false},
                image,
                Picture({
                    .name = "CountdownContainer",
                    .place = CountdownPlace(),
                    .sprite = "UI/badge",
                    .color = theme::kPurple,
                    .fit = Fit::Aspect,
                    .children = {Text({
                        .name = "CountdownText",
                        .place = Fill(3),
                        .text = "0",
                        .kind = TextKind::Small,
                        .color = theme::kWhite,
                        .outline = true,
                        .literal = true,
                        .wrap = false,
                    })},
                    .active = false,
                }),
            },
    };
}

// A clear rectangle over the whole slot, so that a touch anywhere in it picks up its piece.
Node TraySlotNode()
{
    return {
        .name = "BottomContainerCell",
        .dress =
            [](engine::Object& object) {
                object.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
                object.AddComponent<BottomContainerCell>();
            },
    };
}

template <typename T> PoolItem Item(engine::Object& templates, const Node& node, int amount)
{
    engine::Object& built = Build(templates, node);
    return {.prefab = &built.Require<T>(), .amount = amount};
}

} // namespace

std::vector<PoolItem> BuildBoardTemplates(engine::Object& templates)
{
    return {
        Item<GridCell>(templates, GridCellNode(), kCellCopies),
        Item<Ingredient>(templates, IngredientNode("Ingredient", "ingredient"), kIngredientCopies),
        Item<Ingredient>(templates, IngredientNode("Obstacle", "obstacle"), kObstacleCopies),
        Item<BottomContainerCell>(templates, TraySlotNode(), 3),
    };
}

} // namespace morsel
