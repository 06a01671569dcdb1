/*
 * Keeps each key's texts in a list indexed by language, filled from CSV sheets whose first row
 * names the languages. New languages are only appended, so an index stays valid across sheets. Get
 * and ForEachText pick the text through Shown, which falls back to another language when the
 * current one has none.
 */
#include "engine/text/Localization.h"

#include "engine/core/Log.h"
#include "engine/text/CsvReader.h"

#include <fstream>
#include <sstream>

namespace engine {

Localization::Localization(Scene& /*scene*/) {}

Localization& Localization::Current()
{
    return Scene::Current()->System<Localization>();
}

bool Localization::LoadSheet(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot read text sheet {}", path);
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    AddSheet(content.str());
    return true;
}

std::size_t Localization::LanguageIndex(std::string_view language)
{
    for (std::size_t i = 0; i < m_languages.size(); ++i)
        if (m_languages[i] == language)
            return i;
    m_languages.emplace_back(language);
    return m_languages.size() - 1;
}

void Localization::AddSheet(std::string_view csv)
{
    const auto rows = CsvReader::Parse(csv);
    if (rows.empty())
        return;
    // Sheets may order languages differently: after "key,en,fr", a sheet headed "key,fr,de" maps
    // its columns to 1 and 2.
    std::vector<std::size_t> columns; // sheet column -> language index
    for (std::size_t column = 1; column < rows[0].size(); ++column)
        columns.push_back(LanguageIndex(rows[0][column]));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row[0].empty())
            continue;
        auto& values = m_texts[row[0]];
        // Widens a key from an earlier sheet and keeps its values. Keys absent from this sheet
        // stay shorter, hence the size check in Shown.
        values.resize(m_languages.size());
        // Cells beyond the headings are ignored, and a later sheet replaces earlier texts, even
        // with an empty cell.
        for (std::size_t column = 1; column < row.size() && column - 1 < columns.size(); ++column)
            values[columns[column - 1]] = row[column];
    }
}

const std::string& Localization::Language() const
{
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    return m_languages.empty() ? kNone : m_languages[m_current];
}

bool Localization::SetLanguage(std::string_view language)
{
    for (std::size_t i = 0; i < m_languages.size(); ++i)
        if (m_languages[i] == language) {
            // Set before the event, so listeners that call Get read the new language. An unknown
            // language changes nothing.
            m_current = i;
            OnChanged.Raise();
            return true;
        }
    Log::Warning("No texts in the language {}", language);
    return false;
}

bool Localization::Has(std::string_view key) const
{
    return m_texts.contains(std::string(key));
}

// The view points into the table, so it must not be kept across AddSheet.
std::string_view Localization::Shown(const std::vector<std::string>& values) const
{
    if (m_current < values.size() && !values[m_current].empty())
        return values[m_current];
    for (const auto& value : values)
        if (!value.empty())
            return value;
    return {};
}

void Localization::ForEachText(const std::function<void(std::string_view)>& visit) const
{
    for (const auto& entry : m_texts)
        visit(Shown(entry.second));
}

std::string Localization::Get(std::string_view key) const
{
    const auto found = m_texts.find(std::string(key));
    if (found != m_texts.end())
        return std::string(Shown(found->second));
    // The insertion succeeds once per key, so a missing text is logged a single time.
    if (m_reported.emplace(key).second)
        Log::Warning("Missing text: {}", key);
    return std::string(key);
}

} // namespace engine
