#include "engine/platform/Links.h"

#include "engine/platform/DeviceInfo.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Links, OpensOnlyWebAndMailLinks)
{
    struct Case
    {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"mailto:hello@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"steam://run/1", false},
        {"https://", false},
        {"mailto:", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--option", false},
        {"", false},
    };
    // The log and the recorder are made anew for every row, so the counts belong to one URL: an
    // opened link gives one record and no warning, a refused one no record and one warning.
    for (const Case& test : cases) {
        testing_support::LogCapture log;
        LinksRecorder links;
        EXPECT_EQ(links.Open(test.url), test.opened) << test.url;
        EXPECT_EQ(links.Opened().size(), test.opened ? 1u : 0u) << test.url;
        EXPECT_EQ(log.Count(LogLevel::Warning), test.opened ? 0 : 1) << test.url;
    }
}

TEST(DeviceInfo, TakesTheLanguageFromTheFirstLocaleVariableSet)
{
    struct Case
    {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
    };
    // Null and empty both pass to the next variable, but "POSIX" ends the search with no language
    // even though fr_FR follows.
    const Case cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {nullptr, nullptr, "fr", "fr"},
        {"en_GB.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "en"},
        {"", "fr_CA", "en_US.UTF-8", "fr"},
        {nullptr, nullptr, "pt_BR@latin", "pt"},
        {nullptr, nullptr, "C.UTF-8", ""},
        {"POSIX", nullptr, "fr_FR", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DeviceInfo::LanguageFromLocale(test.all, test.messages, test.lang), test.language)
            << (test.lang ? test.lang : "(none)");
}

} // namespace
