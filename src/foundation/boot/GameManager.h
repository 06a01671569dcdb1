#pragma once

#include "foundation/utils/Singleton.h"

#include <cstdint>

namespace morsel {

// Fixes the application's frame rate, touch, sleep and time scale when it is created, and
// carries one flag between screens.
class GameManager final : public Singleton<GameManager>
{
public:
    GameManager() = default;
    GameManager(const GameManager& other)
        : Singleton(other), m_targetFramerate(other.m_targetFramerate), m_timeScale(other.m_timeScale)
    {
    }

    void OnCreate() override;

    // Authored on the scene.
    std::int32_t TargetFramerate() const { return m_targetFramerate; }
    void SetTargetFramerate(std::int32_t framesPerSecond) { m_targetFramerate = framesPerSecond; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // True while the equipped menu shows its ingredient choice, so that ingredient details
    // offer to equip.
    bool IsIngredientEquippable() const { return m_isIngredientEquippable; }
    void SetIngredientEquippable(bool equippable) { m_isIngredientEquippable = equippable; }

private:
    std::int32_t m_targetFramerate = 60;
    float m_timeScale = 1;
    bool m_isIngredientEquippable = false;
};

} // namespace morsel
