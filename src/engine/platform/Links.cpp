/*
 * Checks a link before handing it to the system. Open() is the public way in and Launch() is
 * protected, so every implementation, the recorder included, sees only links that passed
 * IsAllowed().
 */
#include "engine/platform/Links.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool Links::IsAllowed(std::string_view url)
{
    const bool controlCharacters = std::any_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes of 0x80 and above could be negative and count as control
        // characters. Spaces and NUL are refused too, so c_str() later carries the whole link.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (controlCharacters)
        return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(url, scheme))
            return url.size() > scheme.size();
    return false;
}

bool Links::Open(std::string_view url)
{
    if (!IsAllowed(url)) {
        Log::Warning("refused to open the link \"{}\": only http, https and mailto links are opened", url);
        return false;
    }
    return Launch(std::string(url));
}

bool LinksDesktop::Launch(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("could not open the link {}: {}", url, SDL_GetError());
    return false;
}

} // namespace engine
