/*
 * Builds two popups, the list of levels with its difficulty switch and the offer shown about
 * energy. Each function describes the popup as nodes inside the shared titled frame, builds it
 * under the canvas and then puts the view on the root. The level list also needs its scroll parts
 * connected in between, which works on built objects and not on nodes. The list itself starts
 * without entries.
 */
#include "scene/layouts/LevelSelectionLayout.h"

#include "engine/ui/CanvasGroup.h"
#include "scene/layouts/ScreenParts.h"
#include "scene/layouts/ScrollParts.h"
#include "screens/LevelSelectionView.h"
#include "screens/MessageEnergyView.h"
#include "screens/widgets/DifficultyButton.h"

namespace morsel {

using namespace kit;
using parts::Attach;

namespace {

Node DifficultySwitch()
{
    // Both labels fill the same box in the same style and neither is hidden here, so which of them
    // shows is left to the DifficultyButton component. Moving or resizing one means doing the same
    // to the other.
    Node
        button =
            Button(
                {
                    .name = "DifficultyButton",
                    .place = At(Anchor::Top, {0, -175}, {480, 120}),
                    .style = ButtonStyle::Bare,
                    .children =
                        {
                            Picture({
                                .name = "Background",
                                .sprite = "UI/button_grey",
                                .children = {Picture({.name = "Shadow",
                                                      .place = Band(Anchor::Bottom, 22, 6, 30),
                                                      .sprite = "UI/rounded"})},
                            }),
                            Text({.name = "Text",
                                  .place = Fill(30, 24, 30, 12),
                                  .key = "Difficulty.Normal",
                                  .kind = TextKind::Button,
                                  .color = theme::kWhite,
                                  .outline = true,
                                  .wrap = false}),
                            Text({.name = "HardText",
                                  .place = Fill(30, 24, 30, 12),
                                  .key = "Difficulty.Hard",
                                  .kind = TextKind::Button,
                                  .color = theme::kWhite,
                                  .outline = true,
                                  .wrap = false}),
                        },
                });
    // The group lets the whole switch, background and labels together, be faded or made
    // unresponsive as one. The node is moved in and has to be assigned back, as the moved-from one
    // is no longer usable.
    button = Attach<engine::CanvasGroup>(std::move(button));
    return Attach<DifficultyButton>(std::move(button), [](DifficultyButton& difficulty) {
        // The colours come in two pairs, each a solid one followed by a darker one at half
        // opacity: green first, then red, which is also the colour of the hard mark on the end
        // popup. The order matters, because nothing but position tells them apart.
        difficulty.SetColors(theme::kGreen, theme::Hex(0x3f8f3f, 0.5f), theme::kRed,
                             theme::Hex(0xb8322d, 0.5f));
    });
}

} // namespace

engine::Object& BuildLevelSelectionLayout(engine::Object& canvas)
{
    // The switch spans 175 to 295 below the panel's top and the list starts at 320, so a taller
    // switch needs a larger top inset. What remains for the list is 900 by 1200 of the 980 by 1560
    // panel.
    engine::Object& root = Build(
        canvas, parts::PopupFrame("LevelSelection", {980, 1560}, "LevelSelection.Title",
                                  {DifficultySwitch(),
                                   parts::VerticalScroll(Fill(40, 40, 40, 320),
                                                         {.spacing = 24, .padding = {10, 10, 10, 10}})}));
    // This has to follow Build, since the path leads to a real object. It relies on the names
    // "Popup" and "Scroll View" that the frame and the scroll builder give their nodes.
    parts::ConnectScroll(root.Get("Popup/Scroll View"));
    auto& view = root.AddComponent<LevelSelectionView>();
    view.SetViewId("level_selection");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

engine::Object& BuildMessageEnergyLayout(engine::Object& canvas)
{
    // Icon and text are placed from the top, the buttons from the bottom. In the height of 1040
    // the text ends at 600, the video button spans 630 to 780 and the diamond button 800 to 980. A
    // lower panel would therefore push the buttons into the text first. The message has no key and
    // the diamond button just a blank, so their wording has to be set at run time.
    engine::Object& root =
        Build(canvas, parts::PopupFrame("MessageEnergy", {980, 1040}, "MessageEnergy.Title",
                                        {
                                            Picture({.name = "Icon",
                                                     .place = At(Anchor::Top, {0, -170}, {220, 220}),
                                                     .sprite = "Icons/energy",
                                                     .fit = Fit::Aspect}),
                                            Text({.name = "Text",
                                                  .place = At(Anchor::Top, {0, -400}, {780, 200}),
                                                  .kind = TextKind::Body}),
                                            Button({.name = "VideoButton",
                                                    .place = At(Anchor::Bottom, {0, 260}, {860, 150}),
                                                    .style = ButtonStyle::Blue,
                                                    .key = "MessageEnergy.Video",
                                                    .icon = "Icons/video"}),
                                            // The price and the balance take a line each.
                                            Button({.name = "DiamondButton",
                                                    .place = At(Anchor::Bottom, {0, 60}, {860, 180}),
                                                    .style = ButtonStyle::Purple,
                                                    .text = " ",
                                                    .icon = "Icons/diamond"}),
                                        }));
    // The opening and closing sounds are not set for this popup or the level list, so both keep
    // the defaults of their views, while the home and game screens turn theirs off.
    auto& view = root.AddComponent<MessageEnergyView>();
    view.SetViewId("message_energy");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
