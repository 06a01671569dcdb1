#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Button;
class Image;
class Sequence;
struct Sprite;
} // namespace engine

namespace morsel {

// A reward's gift box: closed, it wiggles and takes taps until it is opened; open, it rests.
//
// Children: none; an image and a button on its own object.
class Gift : public engine::Component
{
public:
    Gift() = default;
    Gift(const Gift& other)
        : Component(other), m_spriteClosed(other.m_spriteClosed), m_spriteOpen(other.m_spriteOpen)
    {
    }

    // Authored on the scene.
    void SetSprites(std::shared_ptr<engine::Sprite> closed, std::shared_ptr<engine::Sprite> open)
    {
        m_spriteClosed = std::move(closed);
        m_spriteOpen = std::move(open);
    }

    void OnCreate() override;
    void SetOpen(bool open);
    bool IsOpen() const { return m_open; }

private:
    std::shared_ptr<engine::Sprite> m_spriteClosed;
    std::shared_ptr<engine::Sprite> m_spriteOpen;
    engine::Image* m_image = nullptr;
    engine::Button* m_button = nullptr;
    bool m_open = false;
    glm::vec2 m_initialPos{0};
    engine::Weak<engine::Sequence> m_bumpSequence;
};

} // namespace morsel
