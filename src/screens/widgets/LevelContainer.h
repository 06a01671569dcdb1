#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace morsel {

// An ingredient's level as a small plate reading "+n", n being the levels above the first.
//
// Children: "Text" (a label); an image on its own object.
class LevelContainer : public engine::Component
{
public:
    LevelContainer() = default;
    LevelContainer(const LevelContainer& other) : Component(other) {}

    void OnCreate() override;
    void Setup(int level);

private:
    engine::Image* m_image = nullptr;
    engine::Label* m_text = nullptr;
};

} // namespace morsel
