#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the game may ask about the device it runs on.
class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;
    // The system language as a lowercase ISO 639 code ("fr"), or empty when unknown.
    virtual std::string Language() const = 0;
    // True in development builds, which show their debugging controls.
    virtual bool IsDevelopmentBuild() const = 0;

    // The language of the first locale variable that is set, in the order the C
    // library reads them for messages: LC_ALL, LC_MESSAGES, LANG ("fr_FR.UTF-8": "fr").
    static std::string LanguageFromLocale(const char* all, const char* messages, const char* lang);
};

// This desktop: the locale from the environment, and how the program was built.
class DeviceInfoDesktop final : public DeviceInfo
{
public:
    DeviceInfoDesktop();
    std::string Language() const override { return m_language; }
    bool IsDevelopmentBuild() const override;

private:
    std::string m_language;
};

// A device as a test describes it.
class DeviceInfoFixed final : public DeviceInfo
{
public:
    explicit DeviceInfoFixed(std::string language = "en", bool development = false)
        : m_language(std::move(language)), m_development(development)
    {
    }
    std::string Language() const override { return m_language; }
    bool IsDevelopmentBuild() const override { return m_development; }
    void SetLanguage(std::string language) { m_language = std::move(language); }
    void SetDevelopmentBuild(bool development) { m_development = development; }

private:
    std::string m_language;
    bool m_development;
};

} // namespace engine
