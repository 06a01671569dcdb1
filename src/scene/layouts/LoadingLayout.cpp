/*
 * Describes the loading screen as one nested tree of nodes, has Build turn it into objects under
 * the canvas, then puts a LoadingView on the root. The fill picture starts at amount 0, so the bar
 * is empty until something outside this builder moves it.
 */
#include "scene/layouts/LoadingLayout.h"

#include "engine/core/Object.h"
#include "scene/kit/Widgets.h"
#include "screens/LoadingView.h"

namespace morsel {

using namespace kit;

engine::Object& BuildLoadingLayout(engine::Object& canvas)
{
    // Later children draw over earlier ones, so the sky and its dots must stay first. The fill
    // sits 18 inside its 760 by 90 back, which makes it 724 by 54 when full.
    engine::Object& root = Build(canvas, Screen({
        .name = "Loading",
        .children = {
            Picture({.name = "Sky", .color = theme::kSky}),
            Picture({.name = "Dots", .sprite = "UI/halftone", .color = {1, 1, 1, 0.35f}, .fit = Fit::Tiled}),
            Picture({
                .name = "Title",
                .place = At(Anchor::Top, {0, -330}, {900, 360}),
                .sprite = "Title/title",
                .fit = Fit::Aspect,
            }),
            Group({
                .name = "Loader",
                .place = At(Anchor::Bottom, {0, 330}, {760, 90}),
                .children = {
                    Picture({.name = "Back", .sprite = "UI/loading_back"}),
                    Picture({
                        .name = "FillImage",
                        .place = Fill(18),
                        .sprite = "UI/loading_fill",
                        .fit = Fit::FillHorizontal,
                        .amount = 0,
                    }),
                },
            }),
            Text({
                .name = "Hint",
                .place = At(Anchor::Bottom, {0, 200}, {900, 90}),
                .key = "Loading.Message",
                .color = theme::kWhite,
                .outline = true,
            }),
        },
    }));
    // The view is added after Build, so the whole tree already exists under the root by then.
    auto& view = root.AddComponent<LoadingView>();
    view.SetViewId("loading");
    view.SetFadingTime(theme::kViewFade);
    view.SetOpeningSound("none");
    view.SetClosingSound("none");
    return root;
}

} // namespace morsel
