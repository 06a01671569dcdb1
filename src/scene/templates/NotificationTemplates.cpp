/*
 * Builds the notice as a root that stays in place and a plate, Content, that can slide within it,
 * then adds the pooled component once those children exist.
 */
#include "scene/templates/NotificationTemplates.h"

#include "engine/core/Object.h"
#include "foundation/presentation/AddressableImage.h"
#include "scene/kit/Widgets.h"
#include "scene/layouts/PopupFrame.h"
#include "screens/widgets/IngredientNotification.h"

namespace morsel {

using namespace kit;

std::vector<PoolItem> BuildNotificationTemplates(engine::Object& holder)
{
    // The hidden offset has to be negative for this to be a width. Root and plate share it: with
    // its pivot on the left edge, a plate moved by the offset has its right edge exactly on the
    // root's left edge.
    constexpr float kWidth = -IngredientNotification::c_hiddenX; // all of it slides out of sight
    engine::Object& notice = Build(
        holder,
        Group({
            .name = "IngredientNotification",
            .place = At(Anchor::TopLeft, {0, 0}, {kWidth, 124}),
            .children = {Picture({
                .name = "Content",
                .place = {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {kWidth, 0}},
                .sprite = "UI/bubble",
                .children =
                    {
                        Dressed(Picture({.name = "IngredientImage",
                                         .place = At(Anchor::Left, {16, 0}, {84, 84}),
                                         .fit = Fit::Aspect}),
                                [](engine::Object& object) { object.AddComponent<AddressableImage>(); }),
                        Text({.name = "Text",
                              .place = Fill(110, 10, 16, 10),
                              .kind = TextKind::Small,
                              .align = engine::HorizontalAlignment::Left,
                              .literal = true}),
                    },
            })},
        }));
    auto& poolable = notice.AddComponent<IngredientNotification>();
    poolable.SetPoolId("ingredient_notification");
    poolable.SetDuration(2);
    // The address stays valid after the return, because the component belongs to the object built
    // under the holder.
    return {{.prefab = &poolable, .amount = 3}};
}

} // namespace morsel
