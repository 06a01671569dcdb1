#pragma once

#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "progress/PlayerData.h"

#include <any>
#include <string_view>

// The few services every screen reaches for: the haptics and sounds of a tap, opening a
// popup over the current screen, and the parts of the player's state.
namespace morsel::feedback {

inline void Selection()
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

inline void LightImpact()
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticLightImpact();
}

inline void Sound(std::string_view id)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(id);
}

inline void OpenPopup(std::string_view view, std::any parameters = {})
{
    if (UIManager* views = UIManager::Instance())
        views->OpenViewAdditive(view, std::move(parameters));
}

// The part of the player's state; the scene always holds every part.
template <typename Part> Part& Player()
{
    return *PlayerData::Part<Part>();
}

} // namespace morsel::feedback
