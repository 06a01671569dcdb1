#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "screens/widgets/Gauge.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace morsel {

struct IngredientData;

// An ingredient's experience within its level, which can animate a gain flowing through the
// levels it reaches. Children: those of Gauge.
class IngredientLevelGauge : public Gauge
{
public:
    IngredientLevelGauge() = default;
    IngredientLevelGauge(const IngredientLevelGauge& other)
        : Gauge(other), m_animationDelay(other.m_animationDelay)
    {
    }

    // The starting level and every level reached, and whether it was animated; shared by
    // every level gauge.
    static inline engine::Event<std::int32_t, bool> OnLevelUp;

    // Stops the running animation and shows the gain flowing in, up to the experience after it:
    // the player's, unless given (one of several gains shown in turn); the handle completes
    // when the animation ends.
    engine::RoutineHandle SetIngredient(std::shared_ptr<const IngredientData> ingredient, int xpGained,
                                        std::optional<int> xpAfter = {});
    // The state at that experience (the player's, unless given) at once; a running animation
    // goes on to its own end.
    void ForceSetIngredient(std::shared_ptr<const IngredientData> ingredient, std::optional<int> xp = {});
    // Game seconds before the fill starts moving.
    void SetAnimationDelay(float seconds) { m_animationDelay = seconds; }

private:
    engine::Routine Animate(std::shared_ptr<const IngredientData> ingredient, int xpGained, int xpAfter);

    std::shared_ptr<const IngredientData> m_ingredient;
    float m_animationDelay = 0;
    engine::RoutineHandle m_animation;
};

} // namespace morsel
