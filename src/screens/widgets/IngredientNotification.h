#pragma once

#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/utils/Poolable.h"

#include <string>

namespace engine {
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace morsel {

class AddressableImage;

// A notice that slides in when an ingredient's effect fires, holds, slides out and goes back to
// its pool ("ingredient_notification").
//
// Children: "Content" (with the background image), "Content/IngredientImage", "Content/Text".
class IngredientNotification final : public Poolable
{
public:
    IngredientNotification() = default;
    IngredientNotification(const IngredientNotification& other)
        : Poolable(other), m_duration(other.m_duration)
    {
    }

    // Authored on the scene: seconds the notice stays in.
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }

    void OnCreate() override;

    void Setup(const std::string& ingredientId, IngredientType type, const std::string& description);

    // Where the content waits, out of sight, before it slides in.
    static constexpr float c_hiddenX = -357;

private:
    float m_duration = 2;
    engine::RectTransform* m_contentRectTransform = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    AddressableImage* m_ingredientImage = nullptr;
    engine::Label* m_text = nullptr;
};

} // namespace morsel
