/*
 * Collects values in an ordered JSON object and turns it into text on request. The outermost
 * writer owns the document, while writers for array items point into it, so nested values land in
 * the same tree. Writing a name again replaces its value and keeps its first position.
 */
#include "foundation/content/JsonWriter.h"

#include <cstdlib>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morsel {

using Json = nlohmann::ordered_json;

// Relies on m_document being declared before m_object, as members are initialized in that order.
JsonWriter::JsonWriter() : m_document(std::make_unique<Json>(Json::object())), m_object(m_document.get()) {}

JsonWriter::JsonWriter(Json& object) : m_object(&object) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::Write(std::string_view name, std::int32_t value)
{
    (*m_object)[std::string(name)] = value;
}

void JsonWriter::Write(std::string_view name, float value)
{
    // Through its shortest decimal form, so that 0.7f is written 0.7 and reads back as itself.
    (*m_object)[std::string(name)] = std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

void JsonWriter::Write(std::string_view name, bool value)
{
    (*m_object)[std::string(name)] = value;
}

void JsonWriter::Write(std::string_view name, std::string_view value)
{
    (*m_object)[std::string(name)] = value;
}

void JsonWriter::Write(std::string_view name, const std::vector<std::int32_t>& list)
{
    (*m_object)[std::string(name)] = list;
}

void JsonWriter::Write(std::string_view name, const std::vector<std::string>& list)
{
    (*m_object)[std::string(name)] = list;
}

void JsonWriter::WriteObjects(std::string_view name, std::size_t count,
                              const std::function<void(JsonWriter&, std::size_t)>& write)
{
    // Set to an array first, so a count of 0 still writes []. The callback must write only through
    // the item writer it is given: adding a member to the outer object may move the storage this
    // reference points to.
    Json& array = (*m_object)[std::string(name)] = Json::array();
    for (std::size_t index = 0; index < count; ++index) {
        Json& item = array.emplace_back(Json::object());
        JsonWriter itemWriter(item);
        write(itemWriter, index);
    }
}

std::string JsonWriter::Text() const
{
    return m_object->dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace morsel
