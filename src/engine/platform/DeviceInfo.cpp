/*
 * Reads the desktop's language from the locale environment once, at construction, and the kind of
 * build from NDEBUG.
 */
#include "engine/platform/DeviceInfo.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string DeviceInfo::LanguageFromLocale(const char* all, const char* messages, const char* lang)
{
    for (const char* variable : {all, messages, lang}) {
        // Set but empty counts as unset.
        if (!variable || !*variable)
            continue;
        const std::string_view locale = variable;
        // Ends the search with no language, even if a later variable names one.
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C."))
            return {};
        std::string code;
        for (char c : locale) {
            // Stops at the first non-letter: "pt_BR.UTF-8" gives "pt".
            if (!std::isalpha(static_cast<unsigned char>(c)))
                break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return code;
    }
    return {};
}

DeviceInfoDesktop::DeviceInfoDesktop()
    : m_language(LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")))
{
}

bool DeviceInfoDesktop::IsDevelopmentBuild() const
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace engine
