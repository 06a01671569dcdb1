#pragma once

#include "engine/core/Event.h"
#include "foundation/utils/Poolable.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Image;
class Object;
} // namespace engine

namespace morsel {

struct ClientData;
class AddressableImage;

// A client's portrait in a list: in colour once met, a silhouette with the unknown text
// before, with a mark when its card is owned and one while it is new. A tap opens its details.
//
// Children: "ClientImage" (image and addressable image), "UnknownText", "HasCardImage",
// "Outline", and optionally "Notification". The cell's own button calls OnButton.
class ClientProfileCell : public Poolable
{
public:
    ClientProfileCell() = default;
    ClientProfileCell(const ClientProfileCell& other) : Poolable(other), m_bossColor(other.m_bossColor) {}

    // Authored on the template: the outline of a boss.
    void SetBossColor(glm::vec4 color) { m_bossColor = color; }

    const std::shared_ptr<const ClientData>& Client() const { return m_client; }

    void OnCreate() override;

    void Setup(std::shared_ptr<const ClientData> client, bool isBoss);
    void Refresh();
    void OnButton();

private:
    glm::vec4 m_bossColor{1, 0, 0, 1};
    std::shared_ptr<const ClientData> m_client;
    engine::Image* m_image = nullptr;
    AddressableImage* m_addressableImage = nullptr;
    engine::Object* m_unknownText = nullptr;
    engine::Object* m_hasCardImage = nullptr;
    engine::Object* m_notification = nullptr;
    engine::Image* m_outline = nullptr;
    engine::Subscription m_click;
};

} // namespace morsel
