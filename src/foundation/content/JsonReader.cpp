/*
 * Parses text into a JSON document and copies its members, one call at a time, into fields the
 * caller owns. Typed reads look their member up through Member, which gives null once a problem is
 * known, so reads after a failure find nothing. Failures go into one string that a reader shares
 * with the readers ReadEach makes for array items, which lets a fault deep in the tree stop the
 * outer reads too. Callers make their reads first and then look at Ok or Problem.
 */
#include "foundation/content/JsonReader.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace morsel {
namespace {

using Json = nlohmann::ordered_json;

// Whole numbers within 32 bits, written with or without a fraction of zero.
std::optional<std::int32_t> AsInt32(const Json& value)
{
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Tested before is_number_integer, which is also true for unsigned values: read as signed
    // 64-bit, 18446744073709551615 would wrap to -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(highest)
                   ? std::optional(static_cast<std::int32_t>(number))
                   : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= lowest && number <= highest ? std::optional(static_cast<std::int32_t>(number))
                                                     : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 3.0 gives 3, while 3.5 fails the trunc test. The range is checked before the cast
        // because converting an out-of-range double to an integer is undefined.
        if (std::trunc(number) == number && number >= lowest && number <= highest)
            return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

} // namespace

JsonReader::JsonReader(std::string_view text) : m_problem(std::make_shared<std::string>())
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next. On either failure m_object stays null.
    m_document = std::make_unique<Json>(Json::parse(text, nullptr, false));
    if (m_document->is_discarded())
        *m_problem = "not JSON";
    else if (!m_document->is_object())
        *m_problem = "not a JSON object";
    else
        m_object = m_document.get();
}

// Reader for one array item. It borrows the object from the outer reader's document and so must
// not outlive it, but shares ownership of the problem string.
JsonReader::JsonReader(const Json& object, std::string path, std::shared_ptr<std::string> problem)
    : m_object(&object), m_path(std::move(path)), m_problem(std::move(problem))
{
}

// Defined here, where the JSON type is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
JsonReader::~JsonReader() = default;

bool JsonReader::Has(std::string_view name) const
{
    return Member(name) != nullptr;
}

// A member that is present but null counts as missing, since Has goes through Member.
void JsonReader::Require(std::string_view name)
{
    if (Ok() && !Has(name))
        Fail(name, "is missing");
}

void JsonReader::Read(std::string_view name, std::int32_t& field)
{
    if (const Json* member = Member(name)) {
        if (const auto number = AsInt32(*member))
            field = *number;
        else
            Fail(name, "is not a 32-bit integer");
    }
}

void JsonReader::Read(std::string_view name, float& field)
{
    if (const Json* member = Member(name)) {
        // Whole numbers pass as well: 3 is read as 3.0f.
        if (member->is_number())
            field = member->get<float>();
        else
            Fail(name, "is not a number");
    }
}

void JsonReader::Read(std::string_view name, bool& field)
{
    if (const Json* member = Member(name)) {
        if (member->is_boolean())
            field = member->get<bool>();
        else
            Fail(name, "is not true or false");
    }
}

void JsonReader::Read(std::string_view name, std::string& field)
{
    if (const Json* member = Member(name)) {
        if (member->is_string())
            field = member->get<std::string>();
        else
            Fail(name, "is not a string");
    }
}

void JsonReader::Read(std::string_view name, std::optional<std::string>& field)
{
    if (Has(name)) {
        std::string text;
        Read(name, text);
        field = std::move(text);
    }
}

void JsonReader::Read(std::string_view name, std::vector<std::int32_t>& list)
{
    const Json* member = Member(name);
    if (!member)
        return;
    if (!member->is_array())
        return Fail(name, "is not an array");
    // Items are gathered aside, so a bad one leaves the caller's list untouched. On success the
    // list is replaced, not extended: [1, 2] read into {9} gives {1, 2}, and [] empties it.
    std::vector<std::int32_t> read;
    for (const Json& item : *member) {
        const auto number = AsInt32(item);
        if (!number)
            return Fail(name, "holds an item that is not a 32-bit integer");
        read.push_back(*number);
    }
    list = std::move(read);
}

void JsonReader::Read(std::string_view name, std::vector<std::string>& list)
{
    const Json* member = Member(name);
    if (!member)
        return;
    if (!member->is_array())
        return Fail(name, "is not an array");
    std::vector<std::string> read;
    for (const Json& item : *member) {
        if (!item.is_string())
            return Fail(name, "holds an item that is not a string");
        read.push_back(item.get<std::string>());
    }
    list = std::move(read);
}

void JsonReader::ReadEach(std::string_view name, const std::function<void(JsonReader& item)>& read)
{
    const Json* member = Member(name);
    if (!member)
        return;
    if (!member->is_array())
        return Fail(name, "is not an array");
    // Ok is tested before each item, so a problem recorded by the callback through its item reader
    // ends the loop.
    for (std::size_t index = 0; index < member->size() && Ok(); ++index) {
        const std::string itemPath = fmt::format("{}[{}]", PathOf(name), index);
        const Json& item = (*member)[index];
        // Written directly because itemPath is already complete; Fail would prefix m_path a second
        // time.
        if (!item.is_object()) {
            *m_problem = itemPath + " is not an object";
            return;
        }
        // Lives for one callback only, so the callback must not keep the reference.
        JsonReader itemReader(item, itemPath, m_problem);
        read(itemReader);
    }
}

const Json* JsonReader::Member(std::string_view name) const
{
    if (!m_object || !Ok())
        return nullptr;
    const auto found = m_object->find(name);
    return found == m_object->end() || found->is_null() ? nullptr : &*found;
}

void JsonReader::Fail(std::string_view name, std::string_view what)
{
    if (Ok())
        *m_problem = fmt::format("{} {}", PathOf(name), what);
}

// At the root the name stands alone, as in "hunger"; inside the item with path "Clients[2]" it
// becomes "Clients[2].hunger".
std::string JsonReader::PathOf(std::string_view name) const
{
    return m_path.empty() ? std::string(name) : fmt::format("{}.{}", m_path, name);
}

} // namespace morsel
