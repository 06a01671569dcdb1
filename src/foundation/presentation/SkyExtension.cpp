/*
 * Compares the parent's sprite with the last one seen on each late update and rebuilds the patch
 * only when it changed. OnCreate must run first, as it fetches both images.
 */
#include "foundation/presentation/SkyExtension.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace morsel {

namespace {

// Far enough inside the edge that filtering reads no pixel from beyond it.
constexpr float kPatchInset = 2;
constexpr float kPatchSize = 2;

std::shared_ptr<engine::Sprite> TopEdgeOf(const engine::Sprite& sprite)
{
    auto patch = std::make_shared<engine::Sprite>(sprite);
    const engine::Rect& region = sprite.region;
    // A region at y 0 with height 100 gives a patch from y 96 to 98, two units short of the top
    // edge.
    patch->region = {region.x + kPatchInset, region.y + region.height - kPatchInset - kPatchSize, kPatchSize,
                     kPatchSize};
    patch->border = glm::vec4(0);
    return patch;
}

} // namespace

void SkyExtension::OnCreate()
{
    m_image = &GetObject().Require<engine::Image>();
    m_source = GetObject().Parent()->GetComponent<engine::Image>();
    m_image->SetSprite(nullptr);
    m_image->SetEnabled(false);
}

void SkyExtension::OnLateUpdate()
{
    const std::shared_ptr<engine::Sprite> shown = m_source ? m_source->GetSprite() : nullptr;
    if (shown == m_sourceSprite)
        return;
    // Holding the shared pointer keeps the old sprite alive, so a new one cannot reuse its address
    // and pass for unchanged.
    m_sourceSprite = shown;
    m_image->SetSprite(shown ? TopEdgeOf(*shown) : nullptr);
    m_image->SetEnabled(shown != nullptr);
}

} // namespace morsel
