/*
 * GetMask takes the object's mask or adds one, inverts it once and keeps the pointer; it doesn't
 * depend on OnCreate, which also requires the image.
 */
#include "screens/widgets/InvertedMask.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace morsel {

void InvertedMask::OnCreate()
{
    GetObject().Require<engine::Image>();
    GetMask();
}

engine::Mask& InvertedMask::GetMask()
{
    if (!m_maskCopy) {
        m_maskCopy = GetObject().GetComponent<engine::Mask>();
        if (!m_maskCopy)
            m_maskCopy = &GetObject().AddComponent<engine::Mask>();
        m_maskCopy->SetInverted(true);
    }
    return *m_maskCopy;
}

} // namespace morsel
