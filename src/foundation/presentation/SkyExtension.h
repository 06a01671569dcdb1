#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace morsel {

// Carries the sky at the top of its parent's picture on upwards: its own image shows a small
// patch of that picture's top edge, stretched, so that a screen taller than the picture shows
// the same sky rather than whatever lies behind. It shows nothing while the parent has no picture.
class SkyExtension : public engine::Component
{
public:
    SkyExtension() = default;
    SkyExtension(const SkyExtension& other) : Component(other) {}

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    engine::Image* m_image = nullptr;
    engine::Image* m_source = nullptr;
    std::shared_ptr<engine::Sprite> m_sourceSprite;
};

} // namespace morsel
