/*
 * Loads tables of ids from JSON and answers whether an id is in them. LoadIds fetches the packed
 * text and ParseIds accepts it whole or not at all, while the header's templates wrap the result
 * in the requested kind.
 */
#include "foundation/content/IdList.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace morsel {

bool IdList::Exists(std::string_view value) const
{
    return std::find(m_ids.begin(), m_ids.end(), value) != m_ids.end();
}

std::optional<std::vector<std::string>> IdList::ParseIds(std::string_view json)
{
    // With exceptions turned off, malformed text gives a discarded value, which is_object then
    // rejects.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const auto found = document.find("Ids");
    if (found == document.end() || !found->is_array())
        return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& entry : *found) {
        // One entry that is not a string rejects the whole table; an empty array is still a valid
        // table.
        if (!entry.is_string())
            return std::nullopt;
        ids.push_back(entry.get<std::string>());
    }
    return ids;
}

std::optional<std::vector<std::string>> IdList::LoadIds(std::string_view name)
{
    const engine::PackedResources* resources = engine::PackedResources::Current();
    const std::string path = "Ids/" + std::string(name);
    const auto json = resources ? resources->ReadText(path) : std::nullopt;
    // A missing table returns without a log line, unlike a malformed one.
    if (!json)
        return std::nullopt;
    auto ids = ParseIds(*json);
    if (!ids)
        engine::Log::Error("{} is not an id table", path);
    return ids;
}

} // namespace morsel
