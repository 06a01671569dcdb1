#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// A table of the string ids a service accepts, packed as {"Ids": [...]} in Ids/<name>.json.
class IdList
{
public:
    IdList() = default;
    explicit IdList(std::vector<std::string> ids) : m_ids(std::move(ids)) {}

    const std::vector<std::string>& Ids() const { return m_ids; }
    // True when some entry is exactly the value.
    bool Exists(std::string_view value) const;

    // The entries of a table's text; none when the text is not such a table.
    static std::optional<std::vector<std::string>> ParseIds(std::string_view json);

    template <typename Kind> static std::optional<Kind> FromJson(std::string_view json)
    {
        return Wrap<Kind>(ParseIds(json));
    }
    // The table of that kind from the packed resources; none when it is missing or malformed.
    template <typename Kind> static std::optional<Kind> Load() { return Wrap<Kind>(LoadIds(Kind::NAME)); }

private:
    // The entries of the packed Ids/<name>, with an error logged when it is there but not a table.
    static std::optional<std::vector<std::string>> LoadIds(std::string_view name);
    template <typename Kind> static std::optional<Kind> Wrap(std::optional<std::vector<std::string>> ids)
    {
        return ids ? std::optional<Kind>(Kind(std::move(*ids))) : std::nullopt;
    }

    std::vector<std::string> m_ids;
};

// Screens opened by the view manager.
class ViewIds : public IdList
{
public:
    static constexpr std::string_view NAME = "ViewIds";
    using IdList::IdList;
};

// Sounds and music played by the sound manager.
class SoundIds : public IdList
{
public:
    static constexpr std::string_view NAME = "SoundIds";
    using IdList::IdList;
};

// Groups of the audio mixer.
class SoundGroupIds : public IdList
{
public:
    static constexpr std::string_view NAME = "SoundGroupIds";
    SoundGroupIds() : IdList({"Music", "Effects", "Voices"}) {}
    using IdList::IdList;
};

// Particle effects played by the particle manager.
class ParticleIds : public IdList
{
public:
    static constexpr std::string_view NAME = "ParticleIds";
    using IdList::IdList;
};

// Pools of reusable objects.
class PoolIds : public IdList
{
public:
    static constexpr std::string_view NAME = "PoolIds";
    using IdList::IdList;
};

} // namespace morsel
