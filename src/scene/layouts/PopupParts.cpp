/*
 * Holds node builders shared by popups: a scroll list with a grid to fill it, a typed text, a
 * patterned back and a level plate. Each returns a description, and its callbacks add the engine
 * components when the node is built. The scroll list's parts wire themselves to each other through
 * their parents, so its nesting and dressing order matter.
 */
#include "scene/layouts/PopupParts.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Typewriter.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/widgets/LevelContainer.h"

namespace morsel::popup {

using namespace kit;

Node ScrollList(Place place, std::function<void(engine::Object&)> dressContent)
{
    // The content is anchored along the viewport's top edge with its pivot there, so it takes the
    // viewport's width and a growing height pushes only its bottom down.
    Node content{.name = "Content",
                 .place = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}},
                 .dress = [dressContent = std::move(dressContent)](engine::Object& object) {
                     // Two parents up is the scroll view, past the viewport. This needs parents to
                     // be dressed before their children, or the ScrollRect would not be there yet.
                     object.Parent()->Parent()->Require<engine::ScrollRect>().SetContent(&object);
                     // Called without a check, so the caller must pass a real function. It should
                     // add a layout group, since the fitter below takes the content's height from
                     // the preferred size.
                     dressContent(object);
                     auto& fitter = object.AddComponent<engine::ContentSizeFitter>();
                     fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
                 }};
    Node viewport{.name = "Viewport",
                  .place = Fill(),
                  .dress =
                      [](engine::Object& object) {
                          // The mask clips to this image's shape, so the image has to exist and be
                          // opaque even though it is kept from showing.
                          auto& image = object.AddComponent<engine::Image>();
                          image.SetColor({1, 1, 1, 1});
                          object.AddComponent<engine::Mask>().SetShowMaskGraphic(false);
                          object.Parent()->Require<engine::ScrollRect>().SetViewport(&object);
                      },
                  .children = {std::move(content)}};
    return {.name = "Scroll View",
            .place = place,
            .dress =
                [](engine::Object& object) {
                    // An image with zero alpha draws nothing but gives touches between the cells
                    // something to land on, so a drag can start there too.
                    object.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
                    auto& scroll = object.AddComponent<engine::ScrollRect>();
                    scroll.SetHorizontal(false);
                    scroll.SetVertical(true);
                },
            .children = {std::move(viewport)}};
}

std::function<void(engine::Object&)> GridContent(int columns, glm::vec2 spacing, engine::Padding padding)
{
    // Everything is captured by value because the function runs after this call has returned. The
    // cell size is not set here.
    return [=](engine::Object& object) {
        auto& grid = object.AddComponent<engine::GridLayoutGroup>();
        grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(columns);
        grid.SetSpacing(spacing);
        grid.SetPadding(padding);
        grid.SetChildAlignment(engine::Alignment::UpperCenter);
    };
}

Node TypedText(TextOptions options, float charactersPerSecond)
{
    // The text options are used up by Text; the typewriter is then attached to the same node and
    // given its speed.
    return parts::Attach<engine::Typewriter>(Text(std::move(options)),
                                             [charactersPerSecond](engine::Typewriter& typewriter) {
                                                 typewriter.SetCharactersPerSecond(charactersPerSecond);
                                             });
}

Node PatternedBack(Place place)
{
    return Picture(
        {.name = "Background",
         .place = place,
         .sprite = "UI/rounded",
         .children = {Node{.name = "Pattern", .place = Fill(10), .dress = [](engine::Object& object) {
                               // Drawn at 35% strength so the back's colour shows through, and
                               // closed to touches so they reach what lies beneath. No texture is
                               // set here.
                               auto& pattern = object.AddComponent<engine::RawImage>();
                               pattern.SetColor({1, 1, 1, 0.35f});
                               pattern.SetRaycastTarget(false);
                           }}}});
}

Node LevelPlate(Place place)
{
    // The "+1" is a starting text, on a plate that carries its own LevelContainer.
    return parts::Attach<LevelContainer>(Picture({.name = "LevelContainer",
                                                  .place = place,
                                                  .sprite = "UI/pill",
                                                  .color = theme::kPurple,
                                                  .children = {Text({.place = Fill(10, 6, 10, 4),
                                                                     .text = "+1",
                                                                     .kind = TextKind::Number,
                                                                     .color = theme::kWhite,
                                                                     .outline = true,
                                                                     .wrap = false})}}));
}

} // namespace morsel::popup
