#include "engine/ui/LocalizedLabel.h"

#include "engine/core/Object.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

namespace engine {

void LocalizedLabel::SetKey(std::string key)
{
    m_key = std::move(key);
    if (IsActiveAndEnabled())
        Refresh();
}

void LocalizedLabel::OnEnable()
{
    m_languageChanged = Localization::Current().OnChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedLabel::OnDisable()
{
    m_languageChanged.Reset();
}

void LocalizedLabel::Refresh()
{
    // Before any sheet is read there is nothing to look up; the texts come with the language.
    const Localization& texts = Localization::Current();
    if (texts.Languages().empty())
        return;
    if (auto* label = GetObject().GetComponent<Label>())
        label->SetText(texts.Get(m_key));
}

} // namespace engine
