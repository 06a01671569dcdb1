/*
 * Describes the profile popup as a tree of kit nodes, has Build turn it into objects under the
 * canvas, then wires up what needs real objects. PopupFrame supplies the shade, panel, title and
 * close button, and the nodes given here land in the panel, so their paths start with "Popup/".
 * The input field is joined to its label after the build, and the view component goes on the root
 * last.
 */
#include "scene/layouts/ProfileLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LabelTextDisplay.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/ProfileView.h"

namespace morsel {

using namespace kit;

namespace {

// The name as typed: a pill holding the shown text, never read as tags.
Node NameInput()
{
    // The label keeps 110 units free on the right for the pen, which takes 26 + 70 = 96 of them,
    // so a long name stops 14 units short of the icon.
    return Picture({.name = "NameInputField",
                    .place = At(Anchor::Top, {0, -500}, {700, 130}),
                    .sprite = "UI/pill",
                    .touchable = true,
                    .children = {Text({.name = "Label",
                                       .place = Fill(50, 16, 110, 10),
                                       .kind = TextKind::Heading,
                                       .literal = true,
                                       .wrap = false}),
                                 Picture({.name = "Pen",
                                          .place = At(Anchor::Right, {-26, 0}, {70, 70}),
                                          .sprite = "Icons/profile",
                                          .color = theme::kPlumSoft,
                                          .fit = Fit::Aspect})}});
}

} // namespace

engine::Object& BuildProfileLayout(engine::Object& canvas)
{
    // The picture is a ring: a 300 circle, a 276 one inside it (12 off every side) and the loaded
    // image at 252. The list sits 10 units inside the inset panel on all sides (50 against 40, 690
    // against 680), so the two places have to change together.
    engine::Object& root =
        Build(canvas,
              parts::PopupFrame(
                  "Profile", {980, 1640}, "Profile.Title",
                  {
                      Picture({.name = "ProfileImage",
                               .place = At(Anchor::Top, {0, -120}, {300, 300}),
                               .sprite = "UI/circle",
                               .color = theme::kPlum,
                               .children = {Picture({.name = "Back",
                                                     .place = Fill(12),
                                                     .sprite = "UI/circle",
                                                     .color = theme::kSky}),
                                            parts::AddressablePicture("Image", Fill(24))}}),
                      Text({.name = "NameTitle",
                            .place = At(Anchor::Top, {0, -444}, {700, 44}),
                            .key = "Profile.Name",
                            .kind = TextKind::Small,
                            .color = theme::kPlumSoft,
                            .wrap = false}),
                      NameInput(),
                      Picture({.name = "Inset", .place = Fill(40, 40, 40, 680), .sprite = "UI/panel_inner"}),
                      popup::ScrollList(Fill(50, 50, 50, 690),
                                        popup::GridContent(
                                            3, {24, 24}, {.left = 24, .right = 24, .top = 24, .bottom = 24})),
                  }));
    // These paths repeat the node names given above; renaming a node means changing its path here
    // too.
    engine::Object& field = root.Get("Popup/NameInputField");
    engine::Object& label = field.Get("Label");
    label.AddComponent<engine::LabelTextDisplay>();
    auto& input = field.AddComponent<engine::InputField>();
    // The field is handed the label object itself, which exists only once Build has run, and by
    // now the label already carries its text display.
    input.SetTextDisplay(&label);
    auto& view = root.AddComponent<ProfileView>();
    view.SetViewId("profile");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
