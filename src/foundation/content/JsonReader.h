#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace morsel {

// Reads the members of a JSON object into plain fields, by name. A missing member (or a
// null one) leaves its field as it was; a member of another type is a problem. The first
// problem is kept, named by its path ("Clients[2].hunger"), and later reads change nothing,
// so a record is read in one pass and checked once at the end.
class JsonReader
{
public:
    // Over the object a text holds; text that is not JSON, or not an object, is the problem.
    explicit JsonReader(std::string_view text);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    bool Ok() const { return m_problem->empty(); }
    // Empty while there is none.
    const std::string& Problem() const { return *m_problem; }

    bool Has(std::string_view name) const;
    // A member the record cannot do without: its absence is a problem.
    void Require(std::string_view name);

    // Integers are whole JSON numbers within 32 bits; floats any number; booleans true or false.
    void Read(std::string_view name, std::int32_t& field);
    void Read(std::string_view name, float& field);
    void Read(std::string_view name, bool& field);
    void Read(std::string_view name, std::string& field);
    // Stays none when the member is absent, which is told apart from an empty string.
    void Read(std::string_view name, std::optional<std::string>& field);
    void Read(std::string_view name, std::vector<std::int32_t>& list);
    void Read(std::string_view name, std::vector<std::string>& list);
    // An enumeration is stored as its number.
    template <typename E>
    requires std::is_enum_v<E>
    void Read(std::string_view name, E& field)
    {
        auto value = static_cast<std::int32_t>(field);
        Read(name, value);
        field = static_cast<E>(value);
    }

    // Each item of an array member, an object read by a reader of its own, in order.
    void ReadEach(std::string_view name, const std::function<void(JsonReader& item)>& read);

private:
    JsonReader(const nlohmann::ordered_json& object, std::string path, std::shared_ptr<std::string> problem);

    // The member, or null when it is absent, null, or a problem is already known.
    const nlohmann::ordered_json* Member(std::string_view name) const;
    void Fail(std::string_view name, std::string_view what);
    std::string PathOf(std::string_view name) const;

    std::unique_ptr<nlohmann::ordered_json> m_document; // held by the reader made from text
    const nlohmann::ordered_json* m_object = nullptr;
    std::string m_path;
    std::shared_ptr<std::string> m_problem;
};

} // namespace morsel
