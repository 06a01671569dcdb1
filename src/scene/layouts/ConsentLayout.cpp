/*
 * Builds the consent popup from the shared frame, a message and two answer buttons, then hides the
 * frame's close button and adds the view that runs it.
 */
#include "scene/layouts/ConsentLayout.h"

#include "scene/layouts/ScreenParts.h"
#include "screens/ConsentView.h"

namespace morsel {

using namespace kit;

// The answers mirror each other around the middle: 360 wide and centred at 190 and -190, they
// leave a gap of 20 between them. Widening one means moving both.
engine::Object& BuildConsentLayout(engine::Object& canvas)
{
    engine::Object& root =
        Build(canvas, parts::PopupFrame("Consent", {900, 900}, "Consent.Title",
                                        {
                                            Text({.name = "Text",
                                                  .place = At(Anchor::Top, {0, -200}, {780, 320}),
                                                  .key = "Consent.Message",
                                                  .kind = TextKind::Body}),
                                            Button({.name = "AcceptButton",
                                                    .place = At(Anchor::Bottom, {190, 60}, {360, 130}),
                                                    .style = ButtonStyle::Green,
                                                    .key = "Consent.Accept"}),
                                            Button({.name = "DeclineButton",
                                                    .place = At(Anchor::Bottom, {-190, 60}, {360, 130}),
                                                    .style = ButtonStyle::Grey,
                                                    .key = "Consent.Decline"}),
                                        }));
    // Only an answer closes it.
    root.Get("Popup/CloseButton").SetActive(false);
    // The view is added once the buttons exist and the close button is off.
    auto& view = root.AddComponent<ConsentView>();
    view.SetViewId("consent");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
