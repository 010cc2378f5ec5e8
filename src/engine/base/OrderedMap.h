#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that is walked in insertion order. Look-ups are linear, and inserting or erasing moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            (*this)[entry.first] = entry.second;
        }
    }

    /// The value under `key`, which is appended when missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : m_entries.emplace_back(key, Value()).second;
    }

    template <class Lookup>
    const Value* Find(const Lookup& key) const {
        for (const Entry& entry : m_entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    template <class Lookup>
    Value* Find(const Lookup& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class Lookup>
    bool Contains(const Lookup& key) const {
        return Find(key) != nullptr;
    }

    /// False when there was no such key.
    template <class Lookup>
    bool Erase(const Lookup& key) {
        const auto found = std::find_if(begin(), end(), [&key](const Entry& entry) { return entry.first == key; });
        if (found == end()) {
            return false;
        }
        m_entries.erase(found);
        return true;
    }

    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

} // namespace Engine
