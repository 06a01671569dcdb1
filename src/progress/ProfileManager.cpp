/*
 * Fills the profile catalog from its content file as shared read-only records, and finds the first
 * unlocked one by walking them in file order.
 */
#include "progress/ProfileManager.h"

#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"

namespace morsel {

bool ProfileManager::Load()
{
    const auto file = ContentFile::Read<ProfilesJSON>();
    if (!file)
        return false;
    // Appends without clearing, so a second Load would list the profiles twice.
    for (const ProfileJSON& profile : file->Profiles)
        m_profileDatas.push_back(std::make_shared<const ProfileData>(profile));
    return true;
}

std::optional<std::string> ProfileManager::GetFirstAvailableProfile() const
{
    for (const auto& profile : m_profileDatas)
        if (profile->Unlocked)
            return profile->Id;
    return std::nullopt;
}

} // namespace morsel
