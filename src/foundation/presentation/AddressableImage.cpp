/*
 * Loads a picture by kind and id and puts it on the Image of the same object. OnCreate has to run
 * first, because both the completion and GetSprite go through the image pointer it finds. Each
 * Setup replaces the subscription, the handle and the action together, so they always belong to
 * the same request.
 */
#include "foundation/presentation/AddressableImage.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <string>

namespace morsel {

void AddressableImage::OnCreate()
{
    m_image = &GetObject().Require<engine::Image>();
    m_image->SetSprite(nullptr);
}

const std::shared_ptr<engine::Sprite>& AddressableImage::GetSprite() const
{
    return m_image->GetSprite();
}

void AddressableImage::Setup(std::string_view address, AddressableType type,
                             std::function<void()> completeAction)
{
    // The picture loaded last is let go; the image holds on to it until the next one shows.
    m_loadSubscription.Reset();
    if (m_spriteLoadHandle.IsValid())
        m_spriteLoadHandle.Release();
    // Stored before the load is subscribed to, so that Loaded finds this request's action and not
    // the previous one.
    m_completeAction = std::move(completeAction);
    const std::string path =
        std::string(AddressableTypeUtils::GetAddress(type)) + std::string(address) + ".png";
    m_spriteLoadHandle = engine::Scene::Current()->System<engine::AssetLoader>().LoadSprite(path);
    m_loadSubscription =
        m_spriteLoadHandle->OnCompleted([this](engine::AssetOperation& operation) { Loaded(operation); });
}

void AddressableImage::Loaded(engine::AssetOperation& operation)
{
    // A failed load clears the previous picture rather than leaving it up under the new id.
    if (!operation.Succeeded()) {
        m_image->SetSprite(nullptr);
        return;
    }
    m_image->SetSprite(operation.GetSprite());
    if (m_completeAction)
        m_completeAction();
}

} // namespace morsel
