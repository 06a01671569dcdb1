/*
 * Builds the continue offer on the shared popup frame, then adjusts the finished labels and adds a
 * MessageFailView. The adjustments reach into the built tree by path, so the names of the two
 * buttons and of their Text children must match the strings used here.
 */
#include "scene/layouts/MessageFailLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupFrame.h"
#include "screens/MessageFailView.h"

namespace morsel {

using namespace kit;

namespace {

// Taken from each side of a label, which makes it 36 narrower in all.
constexpr float kLabelAir = 18;

} // namespace

engine::Object& BuildMessageFailLayout(engine::Object& canvas)
{
    // Text is boxed between its neighbours: 170 from the top clears the hourglass, which hangs 130
    // into the panel, and 470 from the bottom clears the video button, whose top is at 290 + 150 =
    // 440.
    engine::Object& root = Build(
        canvas,
        PopupFrame("MessageFail", {900, 840},
                   {
                       Picture({.name = "Hourglass",
                                .place = At(Anchor::Top, {0, 70}, {200, 200}),
                                .sprite = "Icons/hourglass",
                                .fit = Fit::Aspect}),
                       Button({.name = "CloseButton",
                               .place = At(Anchor::TopRight, {30, 30}, {120, 120}),
                               .style = ButtonStyle::Close}),
                       Text({.name = "Text", .place = Fill(70, 470, 70, 170), .kind = TextKind::Heading}),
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
    // This is a local copy, so the change reaches the label only through SetStyle; the rest of the
    // button's text style is kept.
    engine::TextStyle style = price.Style();
    style.wrap = true;
    price.SetStyle(style);
    // Both labels are long: a little air between each and its icon and the button's end.
    for (const char* path : {"Popup/VideoButton/Text", "Popup/DiamondButton/Text"}) {
        engine::RectTransform& label = root.Get(path).Rect();
        // Moving the minimum right and the maximum left shrinks the label from both ends: offsets
        // of 100 and -20 become 118 and -38. The height is untouched.
        label.SetOffsetMin(label.OffsetMin() + glm::vec2(kLabelAir, 0));
        label.SetOffsetMax(label.OffsetMax() - glm::vec2(kLabelAir, 0));
    }
    auto& view = root.AddComponent<MessageFailView>();
    view.SetViewId("message_fail");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
