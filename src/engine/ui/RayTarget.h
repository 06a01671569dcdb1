#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {

// A rectangle that ray queries find on a named layer ("Grid" for the board's cells).
// Only live targets are found.
class RayTarget : public Component
{
public:
    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string layer) { m_layer = std::move(layer); }
    // The rectangle's size, centred on the object's pivot; none for the object's own rectangle.
    std::optional<glm::vec2> Size() const { return m_size; }
    void SetSize(std::optional<glm::vec2> size) { m_size = size; }

    bool Contains(glm::vec2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_layer;
    std::optional<glm::vec2> m_size;
};

} // namespace engine
