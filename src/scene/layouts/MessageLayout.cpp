/*
 * Builds the general message popup on the shared frame and adds a MessageView to its root. The
 * text gets no words here, while the confirm button has a fixed key and sits in a container of its
 * own.
 */
#include "scene/layouts/MessageLayout.h"

#include "engine/core/Object.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupFrame.h"
#include "screens/MessageView.h"

namespace morsel {

using namespace kit;

engine::Object& BuildMessageLayout(engine::Object& canvas)
{
    // The text's bottom inset of 230 keeps it 20 above the button band, which ends at 60 + 150 =
    // 210. ConfirmButton fills its container, so its size is changed on the container, and hiding
    // that takes the button along.
    engine::Object& root = Build(
        canvas,
        PopupFrame("Message", {880, 660},
                   {
                       Button({.name = "Close",
                               .place = At(Anchor::TopRight, {30, 30}, {120, 120}),
                               .style = ButtonStyle::Close}),
                       Text({.name = "Text",
                             .place = Fill(70, 230, 70, 90),
                             .kind = TextKind::Heading,
                             .literal = false}),
                       Group({
                           .name = "BottomButtons",
                           .place = Band(Anchor::Bottom, 150, 60, 60),
                           .children = {Group({
                               .name = "ConfirmButtonContainer",
                               .place = At(Anchor::Center, {0, 0}, {440, 150}),
                               .children = {Button(
                                   {.name = "ConfirmButton", .place = Fill(), .key = "Button.Confirm"})},
                           })},
                       }),
                   }));
    auto& view = root.AddComponent<MessageView>();
    view.SetViewId("message");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
