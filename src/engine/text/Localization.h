#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/text/TextFormat.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// The texts of the game by key, over sheets with one column per language: the
// first row names the languages ("Key,English,French"), the first column holds the
// keys. Sheets merge; a later sheet's key replaces an earlier one's.
class Localization : public SceneSystem
{
public:
    explicit Localization(Scene& scene);
    // The current scene's.
    static Localization& Current();

    // False, with a log line, when the file cannot be read.
    bool LoadSheet(const std::string& path);
    void AddSheet(std::string_view csv);

    const std::vector<std::string>& Languages() const { return m_languages; }
    const std::string& Language() const;
    // False, with a log line, for a language no sheet has.
    bool SetLanguage(std::string_view language);
    // Raised when the language or the sheets change, so shown texts can be redone.
    engine::Event<> OnChanged;

    bool Has(std::string_view key) const;
    // The text in the current language, else in the first language that has one.
    // A missing key shows the key itself and is logged once.
    std::string Get(std::string_view key) const;
    // Every text as Get gives it, in no particular order.
    void ForEachText(const std::function<void(std::string_view)>& visit) const;
    template <typename... Args> std::string Get(std::string_view key, const Args&... arguments) const
    {
        const TextArgument list[] = {TextArgument(arguments)...};
        return FormatText(Get(key), list);
    }

private:
    std::size_t LanguageIndex(std::string_view language);
    // A key's text in the current language, else in the first that has one.
    std::string_view Shown(const std::vector<std::string>& values) const;

    std::vector<std::string> m_languages;
    std::size_t m_current = 0;
    std::unordered_map<std::string, std::vector<std::string>> m_texts; // by language index
    mutable std::unordered_set<std::string> m_reported;
};

} // namespace engine
