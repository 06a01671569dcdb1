#include "scene/layouts/DetailsLayout.h"

#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupFrame.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "scene/templates/CollectionTemplates.h"
#include "screens/ClientDetailsView.h"
#include "screens/IngredientDetailsView.h"
#include "screens/widgets/IngredientLevelGauge.h"

namespace morsel {

using namespace kit;

namespace {

constexpr float kCardEffectHeight = 230;
// A client's name keeps clear of the close button at the popup's corner, and no further, so that
// long names keep most of their size.
constexpr float kNameInset = 110;
constexpr float kIngredientPadding = 50;
constexpr float kIngredientSpacing = 30;
// The equip button's row keeps its margin to the popup's edge, and the popup's own edge is thin,
// so that the popup ends close under its text when there is no button.
constexpr float kButtonsBottom = 30;
constexpr float kPopupBottom = 20;

// The node's picture also clips what it holds to its shape.
Node ClippedToItsShape(Node node)
{
    node.dress = [dress = std::move(node.dress)](engine::Object& object) {
        if (dress)
            dress(object);
        object.AddComponent<engine::Mask>();
    };
    return node;
}

// The client's picture, clipped round by its frame so that a client drawn cut square at the table
// edge sits on the circle's rim; the label of a client not met yet stays whole below it.
Node ClientPortraitFrame()
{
    return ClippedToItsShape(
        Picture({.name = "Frame",
                 .place = Fill(),
                 .sprite = "UI/circle",
                 .color = theme::kSky,
                 .children = {parts::AddressablePicture("ClientImage", Fill(30, 0, 30, 60))}}));
}

Node ClientPortrait()
{
    return Group({.name = "ClientProfile",
                  .place = At(Anchor::Top, {0, -170}, {400, 400}),
                  .children = {ClientPortraitFrame(), Text({.name = "UnknownText",
                                                            .place = Band(Anchor::Bottom, 60, 20, 40),
                                                            .key = "Collection.Unknown",
                                                            .kind = TextKind::Small,
                                                            .color = theme::kWhite,
                                                            .outline = true})}});
}

// A labelled value: its caption above it, the value ("Value") under it.
Node Field(std::string name, Place place, std::string caption, TextKind kind = TextKind::Number)
{
    return Picture({.name = std::move(name),
                    .place = place,
                    .sprite = "UI/panel_inner",
                    .children = {Text({.name = "Caption",
                                       .place = Band(Anchor::Top, 50, -14, 20),
                                       .key = std::move(caption),
                                       .kind = TextKind::Small,
                                       .color = theme::kPlumSoft,
                                       .wrap = false}),
                                 Text({.name = "Value", .place = Fill(20, 14, 20, 66), .kind = kind})}});
}

// A block of a column: that height, or, at 0, whatever the column has left.
Node Sized(Node node, float height)
{
    return parts::Attach<engine::LayoutElement>(std::move(node), [height](engine::LayoutElement& element) {
        element.SetMinSizes({-1, height});
        element.SetPreferredSizes({-1, height});
        element.SetFlexibleSizes({-1, height > 0 ? 0.0f : 1.0f});
    });
}

// Blocks one under the other across the whole width; a hidden block gives its room to the
// others.
Node Column(std::string name, Place place, std::vector<Node> blocks)
{
    return parts::Attach<engine::VerticalLayoutGroup>(
        Group({.name = std::move(name), .place = place, .children = std::move(blocks)}),
        [](engine::VerticalLayoutGroup& column) {
            column.SetSpacing(20);
            column.SetControlsChildSize(0, true);
            column.SetControlsChildSize(1, true);
            column.SetForcesExpand(0, true);
            column.SetForcesExpand(1, false);
        });
}

// Out of the popup's column: it keeps the place it was given.
Node Aside(Node node)
{
    return parts::Attach<engine::LayoutElement>(
        std::move(node), [](engine::LayoutElement& element) { element.SetIgnoreLayout(true); });
}

// Blocks stacked under one another in an object as tall as they are, so that a hidden block
// leaves no hole: the ingredient popup shows no level for an obstacle and no equip button
// outside the menu.
struct Stacking
{
    float spacing = 0;
    float top = 0;
    float bottom = 0;
};

void Stack(engine::Object& object, Stacking stacking)
{
    auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({.left = 0, .right = 0, .top = stacking.top, .bottom = stacking.bottom});
    column.SetSpacing(stacking.spacing);
    column.SetChildAlignment(engine::Alignment::UpperCenter);
    column.SetControlsChildSize(0, false);
    column.SetControlsChildSize(1, false);
    column.SetForcesExpand(0, false);
    column.SetForcesExpand(1, false);
    object.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::Fit::PreferredSize);
}

Node Stacked(Node node, Stacking stacking)
{
    return Dressed(std::move(node), [stacking](engine::Object& object) { Stack(object, stacking); });
}

template <typename View> engine::Object& Finish(engine::Object& root, const char* id)
{
    auto& view = root.AddComponent<View>();
    view.SetViewId(id);
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace

engine::Object& BuildClientDetailsLayout(engine::Object& canvas)
{
    Node card = Field("EffectContainer", Fill(), "ClientDetails.Card", TextKind::Body);
    engine::Object& root = Build(
        canvas,
        parts::PopupFrame(
            "ClientDetails", {960, 1580}, "",
            {
                Text({.name = "Name",
                      .place = Band(Anchor::Top, 110, -50, kNameInset),
                      .kind = TextKind::Title,
                      .wrap = false}),
                ClientPortrait(),
                Group(
                    {.name = "InfoContainer",
                     .place = At(Anchor::Top, {0, -600}, {860, 170}),
                     .children = {Field("EncounterContainer", Fill(0, 0, 440, 0), "ClientDetails.Encounters"),
                                  Field("HungerContainer", Fill(440, 0, 0, 0), "ClientDetails.Hunger")}}),
                Field("LocationContainer", At(Anchor::Top, {0, -800}, {860, 170}), "ClientDetails.Location",
                      TextKind::Body),
                Column(
                    "DescriptionContainer", Fill(50, 50, 50, 1000),
                    {Sized(Field("DescriptionContainer", Fill(), "ClientDetails.Attack", TextKind::Body), 0),
                     Sized(std::move(card), kCardEffectHeight)}),
            }));
    return Finish<ClientDetailsView>(root, "client_details");
}

engine::Object& BuildIngredientDetailsLayout(engine::Object& canvas)
{
    Node profile = IngredientCellTemplate("IngredientProfile", "", false);
    profile.place = At(Anchor::Top, {0, 0}, {340, 340});
    engine::Object& root = Build(
        canvas,
        parts::PopupFrame(
            "IngredientDetails", {960, 0}, "",
            {
                Text({.name = "Name",
                      .place = At(Anchor::Top, {0, 0}, {620, 110}),
                      .kind = TextKind::Title,
                      .wrap = false}),
                std::move(profile),
                Aside(Picture({.name = "CategoryImage",
                               .place = At(Anchor::Top, {230, -kIngredientPadding - 110 - kIngredientSpacing},
                                           {110, 110}),
                               .fit = Fit::Aspect})),
                parts::Attach<IngredientLevelGauge>(parts::GaugeFrame(
                    {.name = "LevelGauge", .place = At(Anchor::Top, {0, 0}, {720, 84}), .inset = 10})),
                Picture({.name = "DescriptionContainer",
                         .place = At(Anchor::Top, {0, 0}, {860, 360}),
                         .sprite = "UI/panel_inner",
                         .children = {Text(
                             {.name = "DescriptionText", .place = Fill(30), .kind = TextKind::Body})}}),
                Stacked(Group({.name = "BottomButtons",
                               .place = At(Anchor::Top, {0, 0}, {860, 0}),
                               .children = {Group(
                                   {.name = "EquipButtonContainer",
                                    .place = At(Anchor::Top, {0, 0}, {860, 170}),
                                    .children = {Button({.name = "EquipButton",
                                                         .place = At(Anchor::Center, {0, 0}, {520, 160}),
                                                         .style = ButtonStyle::Green,
                                                         .key = "IngredientDetails.Equip"})}})}}),
                        {.bottom = kButtonsBottom}),
            }));
    engine::Object& popup = root.Get("Popup");
    popup.Get("CloseButton").AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    Stack(popup, {.spacing = kIngredientSpacing, .top = kIngredientPadding, .bottom = kPopupBottom});
    return Finish<IngredientDetailsView>(root, "ingredient_details");
}

} // namespace morsel
