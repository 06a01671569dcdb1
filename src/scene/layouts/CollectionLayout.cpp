/*
 * Builds the collection popup under a canvas: a frame holding two overlapping pages, each with its
 * own tab button, scrolling list and completion gauge. TabPage makes both pages, and its template
 * argument decides which component drives the page. CollectionView goes on the root last, when the
 * whole tree exists.
 */
#include "scene/layouts/CollectionLayout.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupParts.h"
#include "scene/layouts/ScreenParts.h"
#include "screens/ClientsTabView.h"
#include "screens/CollectionView.h"
#include "screens/IngredientsTabView.h"

namespace morsel {

using namespace kit;

namespace {

// The tabs lean a little; the selected one is drawn in front. Leaning swings the tab buttons at
// the top corners towards or away from each other, so they keep a gap wider than that swing.
constexpr float kTilt = 1.5f;
// The page's Content starts 150 from the top, 10 below these buttons, so a change of height has to
// be made there too. On a page 940 wide, the two buttons and their insets leave a gap of 92.
constexpr glm::vec2 kTabButton{400, 140};
constexpr float kTabButtonInset = 24;

// Rows take the full width and their own heights; spare height is not shared out among them.
void SectionsContent(engine::Object& object)
{
    auto& list = object.AddComponent<engine::VerticalLayoutGroup>();
    list.SetPadding({.left = 30, .right = 30, .top = 20, .bottom = 30});
    list.SetSpacing(10);
    list.SetControlsChildSize(0, true);
    list.SetControlsChildSize(1, true);
    list.SetForcesExpand(0, true);
    list.SetForcesExpand(1, false);
}

// The list's bottom inset of 140 clears the gauge, which ends at 36 + 80 = 116. The side must be
// one of the two top corners.
template <typename Tab>
Node TabPage(std::string name, Anchor side, std::string titleKey, std::string icon,
             std::function<void(engine::Object&)> content, float tilt)
{
    // Offsets count rightwards from the anchor, so the right-hand button needs a negative one to
    // move inwards.
    const float x = side == Anchor::TopLeft ? kTabButtonInset : -kTabButtonInset;
    Node page =
        Group({.name = std::move(name),
               .children = {
                   Button({.name = "TabButton",
                           .place = At(side, {x, 0}, kTabButton),
                           .style = ButtonStyle::Blue,
                           .key = std::move(titleKey),
                           .icon = std::move(icon),
                           .children = {parts::Notification(At(Anchor::TopRight, {20, 20}, {70, 70}))}}),
                   Picture({.name = "Content",
                            .place = Fill(0, 0, 0, 150),
                            .sprite = "UI/panel_inner",
                            .touchable = true,
                            .children = {popup::ScrollList(Fill(16, 140, 16, 20), std::move(content)),
                                         parts::ValueGauge({.name = "CompletionGauge",
                                                            .place = At(Anchor::Bottom, {0, 36}, {720, 80}),
                                                            .inset = 8})}}),
               }});
    // Replaces a dress that Group leaves empty, so nothing is lost. Tilting the page's own object
    // tilts its button, list and gauge with it.
    page.dress = [tilt](engine::Object& object) {
        object.Rect().SetLocalEulerAngles({0, 0, tilt});
        object.AddComponent<Tab>();
    };
    return page;
}

} // namespace

engine::Object& BuildCollectionLayout(engine::Object& canvas)
{
    engine::Object& root = Build(
        canvas,
        parts::PopupFrame(
            "Collection", {1000, 1600}, "Collection.Title",
            {Group(
                {.name = "TabViews",
                 .place = Fill(30, 40, 30, 120),
                 .children = {
                     TabPage<IngredientsTabView>("IngredientsTab", Anchor::TopRight, "Collection.Ingredients",
                                                 "Types/Cereal", SectionsContent, -kTilt),
                     TabPage<ClientsTabView>(
                         "ClientsTab", Anchor::TopLeft,
                         "Collection.Clients", "Icons/client",
                         popup::GridContent(4, {20, 20}, {.left = 30, .right = 30, .top = 20, .bottom = 30}),
                         kTilt),
                 }})}));
    auto& view = root.AddComponent<CollectionView>();
    view.SetViewId("collection");
    view.SetFadingTime(theme::kViewFade);
    return root;
}

} // namespace morsel
