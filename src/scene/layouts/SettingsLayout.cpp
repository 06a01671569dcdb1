/*
 * Builds the settings popup out of a PopupFrame holding a column of switches, three link buttons
 * and a quit button. Small functions make each kind of row, so position and style are all that
 * vary between them. The development buttons are added to the screen beside the panel, in a group
 * that follows the safe area. The tree is built last, and the view component is put on its root.
 */
#include "scene/layouts/SettingsLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/presentation/SafeAreaRectTransform.h"
#include "foundation/presentation/UIToggle.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/SettingsView.h"

namespace morsel {

using namespace kit;
using parts::Attach;

namespace {

// Distance from one switch to the next. The rows are 116 high, which leaves 14 units between them.
constexpr float kRow = 130;
// The contact and account buttons share a row: as wide as the popup's content allows, since their
// labels run long in some languages.
constexpr float kLinkWidth = 430;
// Half a button plus 5, which is 220: the two buttons sit at -220 and 220 with 10 units between
// them, and together span 870 of the popup's 940.
constexpr float kLinkOffset = kLinkWidth / 2 + 5;
constexpr float kLinkLabelEndRoom = 16;

// Rows count from 0 at the top: row 0 sits at -190 and row 4 at -190 - 130 x 4 = -710. The inner
// names are the same in every row, so the container's name is what tells the switches apart.
Node Switch(std::string container, std::string icon, std::string key, int row)
{
    Node toggle = Picture({
        .name = "Toggle",
        .place = At(Anchor::Right, {0, 0}, {210, 110}),
        .sprite = "UI/toggle_back",
        .touchable = true,
        .children = {Picture({.name = "Handle",
                              .place = At(Anchor::Center, {0, 4}, {96, 96}),
                              .sprite = "UI/toggle_handle",
                              .fit = Fit::Aspect})},
    });
    // The button is attached before the toggle, so it is already on the object when UIToggle is
    // added.
    toggle = Attach<engine::Button>(std::move(toggle));
    toggle = Attach<UIToggle>(std::move(toggle), [](UIToggle& component) {
        component.SetColorOn(theme::kGreen);
        component.SetColorOff(theme::Hex(0xc9bfcc));
    });
    return Group({
        .name = std::move(container),
        .place = At(Anchor::Top, {0, -190 - kRow * static_cast<float>(row)}, {760, 116}),
        .children =
            {
                Picture({.name = "Icon",
                         .place = At(Anchor::Left, {0, 0}, {100, 100}),
                         .sprite = std::move(icon),
                         .fit = Fit::Aspect}),
                Text({.name = "Label",
                      .place = Fill(130, 0, 240, 0),
                      .key = std::move(key),
                      .kind = TextKind::Body,
                      .align = engine::HorizontalAlignment::Left,
                      .wrap = false}),
                std::move(toggle),
            },
    });
}

// The vertical position comes before the horizontal one, the reverse of the usual order. Both are
// plain floats, so the compiler won't notice a swap.
Node LinkButton(std::string name, float y, float x, ButtonStyle style, std::string key, std::string icon,
                bool active = true)
{
    Node button = Button({.name = std::move(name),
                          .place = At(Anchor::Bottom, {x, y}, {kLinkWidth, 120}),
                          .style = style,
                          .key = std::move(key),
                          .icon = std::move(icon),
                          .active = active});
    // A longer label would otherwise run up to the button's rounded end.
    for (Node& child : button.children)
        if (child.name == "Text") {
            // Narrowing by 16 and shifting left by half of that keeps the left edge of a centred
            // label where it was and pulls in the right edge alone. Changing one line without the
            // other would move both edges.
            child.place.size.x -= kLinkLabelEndRoom;
            child.place.position.x -= kLinkLabelEndRoom / 2;
        }
    return button;
}

// The label is plain text, not a translation key. The place has a size but no position because the
// grid sets that.
Node DebugButton(std::string name, std::string label)
{
    return Button({.name = std::move(name),
                   .place = {.size = {250, 110}},
                   .style = ButtonStyle::Grey,
                   .text = std::move(label)});
}

Node DebugControls()
{
    // Four cells need 4 x 250 + 3 x 10 = 1030 units of width, which puts the seven buttons in two
    // rows. Those take 2 x 110 + 10 + 16 = 246 of the band's 250, so an eighth button still fits
    // but a third row would not.
    Node grid = Attach<engine::GridLayoutGroup>(
        Group({.name = "DebugButtons",
               .place = Band(Anchor::Bottom, 250, 20, 20),
               .children = {DebugButton("DebugWinButton", "Win"), DebugButton("DebugLoseButton", "Lose"),
                            DebugButton("EraseButton", "Erase"), DebugButton("UnlockButton", "Unlock"),
                            DebugButton("GridButton", "Grid"), DebugButton("CrystalBallButton", "Ball"),
                            DebugButton("ExperienceButton", "+XP")}}),
        [](engine::GridLayoutGroup& cells) {
            cells.SetCellSize({250, 110});
            cells.SetSpacing({10, 10});
            cells.SetPadding({.bottom = 16});
            cells.SetChildAlignment(engine::Alignment::LowerCenter);
        });
    return Attach<SafeAreaRectTransform>(Group({.name = "SafeArea", .children = {std::move(grid)}}));
}

} // namespace

engine::Object& BuildSettingsLayout(engine::Object& canvas)
{
    // The lower buttons are stacked from the panel's foot, each 120 high with 20 between them:
    // quit at 50, privacy at 190, and the account and contact pair at 330. The pair ends at 450,
    // or 910 from the top, below the last switch, which ends at 826.
    Node frame = parts::PopupFrame(
        "Settings", {940, 1360}, "Settings.Title",
        {
            Switch("MusicContainer", "Icons/music", "Settings.Music", 0),
            Switch("SoundContainer", "Icons/sound", "Settings.Sound", 1),
            Switch("HapticsContainer", "Icons/haptics", "Settings.Haptics", 2),
            Switch("NotificationsContainer", "Icons/notifications", "Settings.Notifications", 3),
            Switch("PostProcessContainer", "Icons/sparkle", "Settings.PostProcess", 4),
            LinkButton("PrivacyButton", 190, 0, ButtonStyle::Blue, "Settings.Privacy", "Icons/info"),
            LinkButton("LinkAccountButton", 330, kLinkOffset, ButtonStyle::Purple, "Settings.LinkAccount",
                       "Icons/link"),
            LinkButton("ContactButton", 330, -kLinkOffset, ButtonStyle::Yellow, "Settings.Contact",
                       "Icons/mail"),
            Button({.name = "QuitButton",
                    .place = At(Anchor::Bottom, {0, 50}, {560, 120}),
                    .style = ButtonStyle::Red,
                    .key = "Settings.Quit",
                    .icon = "Icons/home"}),
        });
    // Added to the screen rather than to the panel, as its last child, so these buttons lie over
    // the shade and can be tapped without closing the popup.
    frame.children.push_back(DebugControls());
    engine::Object& root = Build(canvas, frame);
    auto& view = root.AddComponent<SettingsView>();
    view.SetViewId("settings");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
