/*
 * OnCreate finds the four children that Setup recolours and switches, so it must run first; after
 * that Setup may be called again freely, as each call sets both colours and both words outright.
 */
#include "screens/widgets/DifficultyButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace morsel {

void DifficultyButton::OnCreate()
{
    m_normalText = &GetObject().Get("Text");
    m_hardText = &GetObject().Get("HardText");
    m_backgroundImage = &GetObject().Get<engine::Image>("Background");
    m_backgroundShadowImage = &GetObject().Get<engine::Image>("Background/Shadow");
}

void DifficultyButton::Setup(bool hard)
{
    m_backgroundImage->SetColor(hard ? m_hardColor : m_normalColor);
    m_backgroundShadowImage->SetColor(hard ? m_hardShadowColor : m_normalShadowColor);
    m_normalText->SetActive(!hard);
    m_hardText->SetActive(hard);
}

} // namespace morsel
