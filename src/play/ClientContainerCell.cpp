/*
 * Hangs a client under its slot and keeps a weak reference to it, which RemoveClient and
 * PoolRelease drop without moving the client.
 */
#include "play/ClientContainerCell.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "foundation/utils/TransformUtils.h"
#include "play/Client.h"

namespace morsel {

void ClientContainerCell::SetClient(Client& client, bool animated)
{
    m_client = &client;
    engine::RectTransform& rect = client.GetObject().Rect();
    client.GetObject().SetParent(&GetObject(), true);
    if (animated) {
        engine::Tweens::AnchorPosTo(rect, {0, 0}, 0.1f);
        rect.SetLocalScale(glm::vec3(1));
        return;
    }
    TransformUtils::Reset(rect);
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalScale(glm::vec3(1));
    // Zero bottom and top offsets fit the client to the slot's height, while the horizontal
    // offsets are written back unchanged.
    rect.SetOffsetMin({rect.OffsetMin().x, 0});
    rect.SetOffsetMax({rect.OffsetMax().x, 0});
}

void ClientContainerCell::RemoveClient()
{
    m_client.Reset();
}

void ClientContainerCell::PoolRelease()
{
    Poolable::PoolRelease();
    m_client.Reset();
}

} // namespace morsel
