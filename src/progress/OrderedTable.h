#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace morsel {

// A small table that lists its entries in the order their keys were first set; setting a
// key again changes its value in place. The saved documents list tables in this order.
template <typename Key, typename Value> class OrderedTable
{
public:
    using Entry = std::pair<Key, Value>;

    // None when the key has no entry.
    template <typename K> const Value* Find(const K& key) const
    {
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&key](const Entry& entry) { return entry.first == key; });
        return found == m_entries.end() ? nullptr : &found->second;
    }
    template <typename K> Value* Find(const K& key)
    {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    void Set(Key key, Value value)
    {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            m_entries.emplace_back(std::move(key), std::move(value));
    }

    void Clear() { m_entries.clear(); }
    std::size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace morsel
