/*
 * Returns a transform to its local defaults by way of ResetLocal.
 */
#include "foundation/utils/TransformUtils.h"

#include "engine/core/RectTransform.h"

namespace morsel {

void TransformUtils::Reset(engine::RectTransform& transform)
{
    transform.ResetLocal();
}

} // namespace morsel
