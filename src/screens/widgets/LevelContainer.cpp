/*
 * Level 1 reads "+0" and level 4 reads "+3"; OnCreate finds the label, so it must come before
 * Setup.
 */
#include "screens/widgets/LevelContainer.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace morsel {

void LevelContainer::OnCreate()
{
    m_image = GetObject().GetComponent<engine::Image>();
    m_text = &GetObject().Get<engine::Label>("Text");
}

void LevelContainer::Setup(int level)
{
    m_text->SetText(fmt::format("+{}", level - 1));
}

} // namespace morsel
