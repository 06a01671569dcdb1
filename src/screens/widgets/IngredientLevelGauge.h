#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "screens/widgets/Gauge.h"

#include <cstdint>
#include <memory>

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

    // Stops the running animation and shows the gain (already in the player's experience)
    // flowing in; the handle completes when the animation ends.
    engine::RoutineHandle SetIngredient(std::shared_ptr<const IngredientData> ingredient, int xpGained);
    // The final state at once; a running animation goes on to the same state.
    void ForceSetIngredient(std::shared_ptr<const IngredientData> ingredient);
    // Game seconds before the fill starts moving.
    void SetAnimationDelay(float seconds) { m_animationDelay = seconds; }

private:
    engine::Routine Animate(std::shared_ptr<const IngredientData> ingredient, int xpGained);

    std::shared_ptr<const IngredientData> m_ingredient;
    float m_animationDelay = 0;
    engine::RoutineHandle m_animation;
};

} // namespace morsel
