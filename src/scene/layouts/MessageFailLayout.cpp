#include "scene/layouts/MessageFailLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupFrame.h"
#include "screens/MessageFailView.h"

namespace morsel {

using namespace kit;

engine::Object& BuildMessageFailLayout(engine::Object& canvas)
{
    engine::Object& root = Build(
        canvas,
        PopupFrame("MessageFail", {900, 960},
                   {
                       Picture({.name = "Hourglass",
                                .place = At(Anchor::Top, {0, 70}, {200, 200}),
                                .sprite = "Icons/hourglass",
                                .fit = Fit::Aspect}),
                       Button({.name = "CloseButton",
                               .place = At(Anchor::TopRight, {30, 30}, {120, 120}),
                               .style = ButtonStyle::Close}),
                       Text({.name = "Text", .place = Fill(70, 470, 70, 290), .kind = TextKind::Heading}),
                       Button({.name = "VideoButton",
                               .place = At(Anchor::Bottom, {0, 290}, {760, 150}),
                               .style = ButtonStyle::Blue,
                               .key = "MessageFail.Video",
                               .icon = "Icons/video"}),
                       Button({.name = "DiamondButton",
                               .place = At(Anchor::Bottom, {0, 70}, {760, 180}),
                               .style = ButtonStyle::Purple,
                               .text = " ",
                               .icon = "Icons/diamond"}),
                   }));
    // The price line is long: it takes two lines rather than shrinking to fit one.
    auto& price = root.Get<engine::Label>("Popup/DiamondButton/Text");
    engine::TextStyle style = price.Style();
    style.wrap = true;
    price.SetStyle(style);
    auto& view = root.AddComponent<MessageFailView>();
    view.SetViewId("message_fail");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
