#pragma once

#include "engine/core/Component.h"

namespace engine {
class Mask;
}

namespace morsel {

// Turns the image on its object into a hole: what its children draw shows only outside the
// image's shape. The mask is made on first use and kept.
//
// Children: none; an image on its own object.
class InvertedMask : public engine::Component
{
public:
    InvertedMask() = default;
    InvertedMask(const InvertedMask& other) : Component(other) {}

    void OnCreate() override;
    // The inverted mask the image draws with.
    engine::Mask& GetMask();

private:
    engine::Mask* m_maskCopy = nullptr;
};

} // namespace morsel
