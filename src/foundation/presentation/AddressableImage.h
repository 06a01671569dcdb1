#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/content/AddressableTypeUtils.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace morsel {

// The image on its object, showing a picture loaded asynchronously by address. It holds at
// most one picture: the next load lets go of the last.
class AddressableImage : public engine::Component
{
public:
    AddressableImage() = default;
    AddressableImage(const AddressableImage& other) : Component(other) {}

    // Loads the picture of that id and kind; the image keeps what it shows until the picture
    // arrives, then shows it and runs the action. A picture that does not load leaves the
    // image empty, and the action is not run.
    void Setup(std::string_view address, AddressableType type, std::function<void()> completeAction = {});
    // The picture shown now.
    const std::shared_ptr<engine::Sprite>& GetSprite() const;

    void OnCreate() override;

private:
    void Loaded(engine::AssetOperation& operation);

    engine::Image* m_image = nullptr;
    engine::AssetHandle m_spriteLoadHandle;
    std::function<void()> m_completeAction;
    engine::Subscription m_loadSubscription;
};

} // namespace morsel
