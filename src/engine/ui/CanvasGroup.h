#pragma once

#include "engine/core/Component.h"

namespace engine {

class Tween;

// Fades, disables or lets touches through a whole subtree at once. Nested groups
// multiply their alphas; a group that ignores parent groups starts afresh.
class CanvasGroup : public Component
{
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // A tween of the alpha; it dies with the group.
    Tween& FadeTo(float alpha, float seconds);
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
