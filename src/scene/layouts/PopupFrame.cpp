/*
 * Provides the frame shared by simple popups, and a way to add a dressing step to a node without
 * losing the one it has.
 */
#include "scene/layouts/PopupFrame.h"

#include "engine/core/Object.h"
#include "scene/kit/Widgets.h"

namespace morsel {

using namespace kit;

Node PopupFrame(std::string name, glm::vec2 size, std::vector<Node> panel)
{
    // The shade comes first so that it lies under the panel, and reaches 200 past each edge. The
    // panel is touchable, so taps on it don't fall through to the shade.
    return Screen({
        .name = std::move(name),
        .children =
            {
                Button({
                    .name = "Background",
                    .place = Fill(-200),
                    .style = ButtonStyle::Bare,
                    .children = {Picture({.name = "Shade", .color = theme::kShade})},
                }),
                Picture({
                    .name = "Popup",
                    .place = At(Anchor::Center, {0, 0}, size),
                    .sprite = "UI/panel",
                    .touchable = true,
                    .children = std::move(panel),
                }),
            },
    });
}

Node Dressed(Node node, std::function<void(engine::Object&)> dress)
{
    // The earlier step is moved into the new one and runs first; it may be empty, but the added
    // one must be callable.
    node.dress = [first = std::move(node.dress), then = std::move(dress)](engine::Object& object) {
        if (first)
            first(object);
        then(object);
    };
    return node;
}

} // namespace morsel
