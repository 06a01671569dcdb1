/*
 * Builds a vertical list in two steps. VerticalScroll describes the nested nodes: a touchable
 * scroll view, a masking viewport and a column that sizes itself. Once they have been built,
 * ConnectScroll must be called on the scroll view to give it the viewport and content, since those
 * references need real objects.
 */
#include "scene/layouts/ScrollParts.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/ScreenParts.h"

namespace morsel::parts {

using namespace kit;

kit::Node VerticalScroll(kit::Place place, ColumnOptions column, std::vector<kit::Node> entries)
{
    // The column is anchored to the viewport's top edge with its pivot there, so it spans the full
    // width and grows downwards as entries are added.
    Node content = Attach<engine::VerticalLayoutGroup>(
        Group({.name = "Content",
               .place = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}},
               .children = std::move(entries)}),
        [column](engine::VerticalLayoutGroup& group) {
            group.SetSpacing(column.spacing);
            group.SetPadding(column.padding);
            group.SetChildAlignment(column.alignment);
            // Axis 0 is horizontal and 1 vertical. Widths follow the fitWidth option, while
            // heights are left to the entries, so an entry needs a height of its own.
            group.SetControlsChildSize(0, column.fitWidth);
            group.SetForcesExpand(0, column.fitWidth);
            group.SetControlsChildSize(1, false);
            group.SetForcesExpand(1, false);
        });
    content = Attach<engine::ContentSizeFitter>(std::move(content), [](engine::ContentSizeFitter& fitter) {
        fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    });
    // The rounded picture only gives the mask its shape and isn't drawn itself.
    Node viewport = Attach<engine::Mask>(
        Picture({.name = "Viewport", .sprite = "UI/rounded", .children = {std::move(content)}}),
        [](engine::Mask& mask) { mask.SetShowMaskGraphic(false); });
    // Fully transparent but touchable, so a drag that starts in a gap between entries still
    // scrolls the list.
    return Attach<engine::ScrollRect>(Picture({.name = "Scroll View",
                                               .place = place,
                                               .color = {1, 1, 1, 0},
                                               .touchable = true,
                                               .children = {std::move(viewport)}}),
                                      [](engine::ScrollRect& scroll) {
                                          scroll.SetHorizontal(false);
                                          scroll.SetVertical(true);
                                          scroll.SetMovementType(engine::ScrollRect::Movement::Elastic);
                                      });
}

void ConnectScroll(engine::Object& scrollView)
{
    auto& scroll = scrollView.Require<engine::ScrollRect>();
    scroll.SetViewport(&scrollView.Get("Viewport"));
    scroll.SetContent(&scrollView.Get("Viewport/Content"));
}

} // namespace morsel::parts
