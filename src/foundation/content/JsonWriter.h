#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace morsel {

// Builds one JSON object member by member, in the order written, and gives its compact text.
class JsonWriter
{
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void Write(std::string_view name, std::int32_t value);
    void Write(std::string_view name, float value);
    void Write(std::string_view name, bool value);
    void Write(std::string_view name, std::string_view value);
    // Without it a literal would be written as a boolean.
    void Write(std::string_view name, const char* value) { Write(name, std::string_view(value)); }
    void Write(std::string_view name, const std::vector<std::int32_t>& list);
    void Write(std::string_view name, const std::vector<std::string>& list);
    // An enumeration is stored as its number.
    template <typename E>
    requires std::is_enum_v<E>
    void Write(std::string_view name, E value) { Write(name, static_cast<std::int32_t>(value)); }

    // An array member with one object per item, each written by its own writer.
    template <typename T, typename F>
    void WriteEach(std::string_view name, const std::vector<T>& items, F write)
    {
        WriteObjects(name, items.size(),
                     [&](JsonWriter& item, std::size_t index) { write(item, items[index]); });
    }

    // No spaces and no line breaks; text that is not valid UTF-8 is replaced, never refused.
    std::string Text() const;

private:
    explicit JsonWriter(nlohmann::ordered_json& object);
    void WriteObjects(std::string_view name, std::size_t count,
                      const std::function<void(JsonWriter&, std::size_t)>& write);

    std::unique_ptr<nlohmann::ordered_json> m_document; // held by the outermost writer
    nlohmann::ordered_json* m_object = nullptr;
};

} // namespace morsel
