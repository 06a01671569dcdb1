#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

#include <glm/glm.hpp>

namespace engine {

// Sizes set by hand for the groups that lay its object out, or a request to be left
// out of that layout altogether (a dragged piece over the board). A negative size
// leaves the say to the other sources on the object.
class LayoutElement : public Component, public LayoutSource
{
public:
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    // x is the width, y the height.
    glm::vec2 MinSizes() const { return m_min; }
    void SetMinSizes(glm::vec2 sizes);
    glm::vec2 PreferredSizes() const { return m_preferred; }
    void SetPreferredSizes(glm::vec2 sizes);
    glm::vec2 FlexibleSizes() const { return m_flexible; }
    void SetFlexibleSizes(glm::vec2 sizes);
    void SetLayoutPriority(int priority);

    float MinSize(int axis) const override { return m_min[axis]; }
    float PreferredSize(int axis) const override { return m_preferred[axis]; }
    float FlexibleSize(int axis) const override { return m_flexible[axis]; }
    int LayoutPriority() const override { return m_priority; }

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    bool m_ignoreLayout = false;
    glm::vec2 m_min{-1, -1};
    glm::vec2 m_preferred{-1, -1};
    glm::vec2 m_flexible{-1, -1};
    int m_priority = 1;
};

} // namespace engine
