#pragma once

#include "engine/core/Weak.h"
#include "foundation/utils/Singleton.h"
#include "progress/PlayerDataPart.h"

#include <array>
#include <string_view>
#include <vector>

namespace morsel {

// The hub of the player's state. It sits on one object with the parts (components deriving
// from PlayerDataPart), which must be there when it is created; it loads them once at
// start-up in a fixed order and saves them all on quit and on each loss of focus.
class PlayerData : public Singleton<PlayerData>
{
public:
    // The parts by key, in the order they load and save: each may rely on those before it.
    // Parts with other keys follow, in the order of the object.
    static constexpr std::array<std::string_view, 7> PART_KEYS{
        "playerInfo", "playerCollection", "playerCurrency", "playerRewards",
        "playerMenu", "playerMissions",   "playerTutorial"};

    void OnCreate() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;

    // Called once by the start sequence, after the content catalogs.
    void Load();
    // Every part saves, in load order; a part not yet loaded writes nothing.
    void Save();
    // True once Load has run.
    static bool IsLoaded();

    // The part of that type on the hub, or none; reached without the instance.
    template <typename T> static T* Part()
    {
        if (const PlayerData* hub = Instance())
            for (const auto& part : hub->m_parts)
                if (auto* found = dynamic_cast<T*>(part.Get()))
                    return found;
        return nullptr;
    }

private:
    std::vector<engine::Weak<PlayerDataPart>> m_parts;
    bool m_loaded = false;
};

} // namespace morsel
