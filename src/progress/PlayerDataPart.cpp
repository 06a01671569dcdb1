#include "progress/PlayerDataPart.h"

#include "engine/core/Log.h"
#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"
#include "progress/SaveManager.h"

#include <string>

namespace morsel {

void PlayerDataPart::Load()
{
    const std::string text = SaveManager::GetString(Key(), "");
    if (text.empty()) {
        SetNewPlayerState();
    } else {
        JsonReader document(text);
        if (document.Ok())
            ReadDocument(document);
        if (!document.Ok()) {
            KeepDamaged(text, document.Problem());
            SetNewPlayerState();
        }
    }
    m_loaded = true;
    OnLoaded();
}

void PlayerDataPart::Save()
{
    if (!m_loaded)
        return;
    JsonWriter document;
    WriteDocument(document);
    const std::string text = document.Text();
    engine::Log::Info(std::string_view(text));
    SaveManager::SetString(Key(), text);
    SaveManager::ForceSave();
}

void PlayerDataPart::KeepDamaged(std::string_view text, std::string_view problem) const
{
    const std::string damagedKey = std::string(Key()) + ".damaged";
    SaveManager::SetString(damagedKey, text);
    SaveManager::ForceSave();
    engine::Log::Error("{} cannot be read ({}): its text is kept under {} and the part starts anew", Key(),
                       problem, damagedKey);
}

} // namespace morsel
