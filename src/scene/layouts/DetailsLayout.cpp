#include "scene/layouts/DetailsLayout.h"

#include "engine/core/Object.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "scene/templates/CollectionTemplates.h"
#include "screens/ClientDetailsView.h"
#include "screens/IngredientDetailsView.h"
#include "screens/widgets/IngredientLevelGauge.h"

namespace morsel {

using namespace kit;

namespace {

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
    Node card =
        Field("EffectContainer", Band(Anchor::Bottom, 230, 0, 0), "ClientDetails.Card", TextKind::Body);
    engine::Object& root = Build(
        canvas,
        parts::PopupFrame(
            "ClientDetails", {960, 1580}, "",
            {
                Text({.name = "Name",
                      .place = Band(Anchor::Top, 110, -50, 170),
                      .kind = TextKind::Title,
                      .wrap = false}),
                Group({.name = "ClientProfile",
                       .place = At(Anchor::Top, {0, -170}, {400, 400}),
                       .children = {Picture({.name = "Back",
                                             .place = Fill(),
                                             .sprite = "UI/circle",
                                             .color = theme::kSky}),
                                    parts::AddressablePicture("ClientImage", Fill(30)),
                                    Text({.name = "UnknownText",
                                          .place = Band(Anchor::Bottom, 60, 20, 40),
                                          .key = "Collection.Unknown",
                                          .kind = TextKind::Small,
                                          .color = theme::kWhite,
                                          .outline = true})}}),
                Group(
                    {.name = "InfoContainer",
                     .place = At(Anchor::Top, {0, -600}, {860, 170}),
                     .children = {Field("EncounterContainer", Fill(0, 0, 440, 0), "ClientDetails.Encounters"),
                                  Field("HungerContainer", Fill(440, 0, 0, 0), "ClientDetails.Hunger")}}),
                Field("LocationContainer", At(Anchor::Top, {0, -800}, {860, 170}), "ClientDetails.Location",
                      TextKind::Body),
                Group({.name = "DescriptionContainer",
                       .place = Fill(50, 50, 50, 1000),
                       .children = {Field("DescriptionContainer", Fill(0, 250, 0, 0), "ClientDetails.Attack",
                                          TextKind::Body),
                                    std::move(card)}}),
            }));
    return Finish<ClientDetailsView>(root, "client_details");
}

engine::Object& BuildIngredientDetailsLayout(engine::Object& canvas)
{
    Node profile = IngredientCellTemplate("IngredientProfile", "", false);
    profile.place = At(Anchor::Top, {0, -180}, {340, 340});
    engine::Object& root = Build(
        canvas,
        parts::PopupFrame(
            "IngredientDetails", {960, 1300}, "",
            {
                Text({.name = "Name",
                      .place = Band(Anchor::Top, 110, -50, 170),
                      .kind = TextKind::Title,
                      .wrap = false}),
                std::move(profile),
                Picture({.name = "CategoryImage",
                         .place = At(Anchor::Top, {230, -180}, {110, 110}),
                         .fit = Fit::Aspect}),
                parts::Attach<IngredientLevelGauge>(parts::GaugeFrame(
                    {.name = "LevelGauge", .place = At(Anchor::Top, {0, -560}, {720, 84}), .inset = 10})),
                Picture({.name = "DescriptionContainer",
                         .place = Fill(50, 250, 50, 690),
                         .sprite = "UI/panel_inner",
                         .children = {Text(
                             {.name = "DescriptionText", .place = Fill(30), .kind = TextKind::Body})}}),
                Group(
                    {.name = "BottomButtons",
                     .place = Band(Anchor::Bottom, 170, 50, 50),
                     .children = {Group({.name = "EquipButtonContainer",
                                         .children = {Button({.name = "EquipButton",
                                                              .place = At(Anchor::Center, {0, 0}, {520, 160}),
                                                              .style = ButtonStyle::Green,
                                                              .key = "IngredientDetails.Equip"})}})}}),
            }));
    return Finish<IngredientDetailsView>(root, "ingredient_details");
}

} // namespace morsel
