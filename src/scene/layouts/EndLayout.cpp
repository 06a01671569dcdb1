/*
 * Builds the popup that closes a level as one tree of nodes, then hands the finished root two
 * animation clips and its EndView. A single flag, success, picks between the won and the lost
 * variant: names, text keys, stamp and ribbon tint differ, while the geometry stays the same. The
 * small builders return nodes that create nothing until Build turns the tree into objects under
 * the canvas. The clips find their targets by path, so the object names used here are part of the
 * contract.
 */
#include "scene/layouts/EndLayout.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupFrame.h"
#include "screens/EndView.h"

namespace morsel {

using namespace kit;

namespace {

// The rows in BuildEndLayout start 150 apart (280, 430, 580, 730), so this height leaves a gap of
// 20 between them. A taller row needs a larger step there too.
constexpr float kRowHeight = 130;
constexpr float kRowWidth = 760;

// One line of the report: what it counts at the left, its value ("Content/Value") at the right.
Node ReportRow(std::string name, float top, std::string key, Node value)
{
    // The distance is passed as a positive number and negated here, because y grows upwards from
    // the top anchor. The label box runs from 40 to 400 across the row and the content box from
    // 360 to 720. They share 40 units, so it is the left and right alignment of the texts that
    // keeps them apart.
    return Picture({
        .name = std::move(name),
        .place = At(Anchor::Top, {0, -top}, {kRowWidth, kRowHeight}),
        .sprite = "UI/panel_inner",
        .children =
            {
                Text({.name = "Label",
                      .place = Fill(40, 10, 360, 10),
                      .key = std::move(key),
                      .color = theme::kPlumSoft,
                      .align = engine::HorizontalAlignment::Left,
                      .wrap = false}),
                Group({.name = "Content", .place = Fill(360, 10, 40, 10), .children = {std::move(value)}}),
            },
    });
}

Node Value()
{
    return Text({.name = "Value",
                 .kind = TextKind::Number,
                 .align = engine::HorizontalAlignment::Right,
                 .literal = false,
                 .wrap = false});
}

// The loot: cards, diamonds and coins side by side, those with none hidden by the view.
Node LootValues()
{
    // This takes the place of Value() in its row, so the path there is
    // "Content/ValueContainer/..." and no "Content/Value" exists.
    Node row = Group({
        .name = "ValueContainer",
        .children =
            {
                Text({.name = "CardValue", .kind = TextKind::Number, .wrap = false}),
                Text({.name = "DiamondValue", .kind = TextKind::Number, .wrap = false}),
                Text({.name = "CoinValue", .kind = TextKind::Number, .wrap = false}),
            },
    });
    return Dressed(std::move(row), [](engine::Object& object) {
        auto& layout = object.AddComponent<engine::HorizontalLayoutGroup>();
        layout.SetChildAlignment(engine::Alignment::MiddleRight);
        layout.SetSpacing(24);
        // Without forced expansion along the row the numbers stay packed at the right edge, 24
        // apart, in line with the right-aligned values of the other rows.
        layout.SetForcesExpand(0, false);
    });
}

// The level's name on a ribbon over the panel, the hard-mode mark under it.
Node TitleRibbon(bool success)
{
    Node title = Text({
        .name = "Title",
        .place = Fill(120, 60, 120, 40),
        .kind = TextKind::Heading,
        .color = theme::kWhite,
        .outline = true,
        .literal = true,
        .wrap = false,
    });
    // The mark is a child of the title, so it moves and hides with it. Its box lies from 104 to
    // 160 below the panel's top edge, just clear of the result text, which starts at 165.
    title.children.push_back(Text({.name = "Difficulty",
                                   .place = At(Anchor::Bottom, {0, -110}, {360, 56}),
                                   .key = "Difficulty.Hard",
                                   .kind = TextKind::Body,
                                   .color = theme::kRed,
                                   .wrap = false}));
    return Picture({
        .name = "TitleContainer",
        .place = At(Anchor::Top, {0, 80}, {820, 190}),
        .sprite = "UI/header",
        .color = success ? theme::kWhite : theme::Hex(0xc8c3dd),
        .children = {std::move(title)},
    });
}

// The panel grows in, then the stamp lands on it.
engine::AnimationClip AppearClip()
{
    using engine::Ease;
    // An empty path means the animated root itself. The stamp's second key at 0.45 repeats its
    // first value to hold it large and unseen; without it the shrinking would start at 0 and be
    // half done when the stamp shows. The "Stamp" event shares the time 0.7 with the last scale
    // key, so both must move together to keep it on the landing.
    return engine::AnimationClip(0.9f)
        .Alpha("", {{0, 0.0f}, {0.2f, 1.0f}})
        .Scale("Popup", {{0, glm::vec3(0.7f)}, {0.35f, glm::vec3(1), Ease::OutBack}})
        .Alpha("Popup/Stamp", {{0, 0.0f}, {0.45f, 0.0f}, {0.5f, 1.0f}})
        .Scale("Popup/Stamp",
               {{0, glm::vec3(2.6f)}, {0.45f, glm::vec3(2.6f)}, {0.7f, glm::vec3(1), Ease::InCubic}})
        .Event(0.7f, "Stamp");
}

engine::AnimationClip DisappearClip()
{
    return engine::AnimationClip(0.2f).Alpha("", {{0, 1.0f}, {0.2f, 0.0f}});
}

} // namespace

engine::Object& BuildEndLayout(engine::Object& canvas, bool success)
{
    // The result text is shifted 50 to the left to make room for the stamp at the top right. The
    // stamp comes after the rows in the list, so it is drawn over the first one, which it overlaps
    // by 10.
    engine::Object& root =
        Build(canvas,
              PopupFrame(success ? "Success" : "Fail", {900, 1140},
                         {
                             TitleRibbon(success),
                             Text({.name = "Result",
                                   .place = At(Anchor::Top, {-50, -165}, {600, 100}),
                                   .key = success ? "Success.Title" : "Fail.Title",
                                   .kind = TextKind::Title,
                                   .wrap = false}),
                             ReportRow("ChefContainer", 280, "Player", Value()),
                             ReportRow("ClientsContainer", 430, "Results.Clients", Value()),
                             ReportRow("TurnsContainer", 580, "Results.Turns", Value()),
                             ReportRow("RevenueContainer", 730, "Results.Drops", LootValues()),
                             Picture({.name = "Stamp",
                                      .place = At(Anchor::TopRight, {-20, -90}, {200, 200}),
                                      .sprite = success ? "UI/stamp" : "UI/stamp_fail",
                                      .fit = Fit::Aspect}),
                             Group({
                                 .name = "BottomButtons",
                                 .place = Band(Anchor::Bottom, 150, 70, 170),
                                 .children = {Button(
                                     {.name = "ContinueButton", .place = Fill(), .key = "Button.Continue"})},
                             }),
                         }));
    auto& animator = root.AddComponent<engine::Animator>();
    // No fading time is set on this view, unlike the other screens: the two clips carry the fade
    // in their alpha tracks.
    animator.AddState("Appear", AppearClip());
    animator.AddState("Disappear", DisappearClip());
    auto& view = root.AddComponent<EndView>();
    view.SetViewId(success ? "success" : "fail");
    view.SetIsSuccess(success);
    return root;
}

} // namespace morsel
