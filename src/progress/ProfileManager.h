#pragma once

#include "foundation/content/ProfileData.h"
#include "foundation/utils/Singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morsel {

// The catalog of profile pictures, read once at start-up.
class ProfileManager final : public Singleton<ProfileManager>
{
public:
    // Appends a record for each profile of "Data/profiles", in file order. False, with the
    // catalog left as it was and the reason logged, when the file cannot be used.
    bool Load();

    const std::vector<std::shared_ptr<const ProfileData>>& AllProfiles() const { return m_profileDatas; }
    // The id of the first profile owned from the first start, or none.
    std::optional<std::string> GetFirstAvailableProfile() const;

private:
    std::vector<std::shared_ptr<const ProfileData>> m_profileDatas;
};

} // namespace morsel
