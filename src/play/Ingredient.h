#pragma once

#include "engine/core/Event.h"
#include "foundation/utils/Poolable.h"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class Label;
class Trail;
} // namespace engine

namespace morsel {

class AddressableImage;
struct IngredientData;

// The view of one ingredient or obstacle record, on a piece cell or a board cell, with its
// expiry countdown. Pooled as "ingredient" (pieces) and "obstacle".
// Children: "Image" (AddressableImage), "CountdownContainer" (Image),
// "CountdownContainer/CountdownText" (Label), "Trail" (Trail). A Button on its own object, when
// there is one, opens the details.
class Ingredient final : public Poolable
{
public:
    explicit Ingredient(std::string poolId = "ingredient") : Poolable(std::move(poolId)) {}
    Ingredient(const Ingredient& other) : Poolable(other) {}

    void OnCreate() override;

    // Shows the record and decides its expiry: obstacles count down their value (less the
    // cards that shorten them, never below 1), and in a world of expiring ingredients a piece's
    // ingredient may last three turns.
    void Setup(std::shared_ptr<const IngredientData> data, bool isRequest);
    // Insets the rectangle from each edge of its parent.
    void RefreshRectTransform();
    // One countdown step; the first one after an expiring set-up is skipped.
    void UseTurn();
    void EnableTrail(bool enabled);
    // Opens the ingredient's details over the current screen.
    void OnButton();

    const std::shared_ptr<const IngredientData>& Data() const { return m_data; }
    bool IsObstacle() const;
    bool IsExpired() const { return m_canExpire && m_duration <= 0; }
    bool CanExpire() const { return m_canExpire; }
    std::int32_t Duration() const { return m_duration; }
    bool IsReplaceable() const;
    bool CanReplaceSameType() const;
    bool CanReplaceAny() const;

private:
    void ShowCountdown();

    AddressableImage* m_image = nullptr;
    engine::Image* m_picture = nullptr; // the image the picture shows on
    engine::Image* m_countdownContainer = nullptr;
    engine::Label* m_countdownText = nullptr;
    engine::Trail* m_trail = nullptr;
    engine::Subscription m_click;
    std::shared_ptr<const IngredientData> m_data;
    std::int32_t m_duration = 0;
    bool m_canExpire = false;
    bool m_skipFirstTurn = false;
};

} // namespace morsel
