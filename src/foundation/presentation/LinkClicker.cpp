#include "foundation/presentation/LinkClicker.h"

#include "engine/core/Object.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"

namespace morsel {

void LinkClicker::OnPointerClick(engine::PointerEventData& data)
{
    // Screen points are world points: no camera stands between the text and the pointer.
    const auto link = GetObject().Require<engine::Label>().LinkAt(data.position);
    if (!link)
        return;
    if (engine::DeviceServices* services = engine::DeviceServices::Current())
        services->GetLinks().Open(*link);
}

} // namespace morsel
