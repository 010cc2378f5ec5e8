#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A map that is walked in insertion order. Look-ups are linear, except that a large map with text keys indexes itself.
/// Inserting or erasing moves the entries. Values may be changed through the iterators; keys and their order may not.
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
        const std::size_t position = PositionOf(key);
        if (position == size()) {
            m_entries.emplace_back(key, Value());
            IndexFrom(position);
        }
        return m_entries[position].second;
    }

    template <class Lookup>
    const Value* Find(const Lookup& key) const {
        const std::size_t position = PositionOf(key);
        return position < size() ? &m_entries[position].second : nullptr;
    }

    template <class Lookup>
    Value* Find(const Lookup& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class Lookup>
    bool Contains(const Lookup& key) const {
        return Find(key) != nullptr;
    }

    /// False when there was no such key. Takes linear time.
    template <class Lookup>
    bool Erase(const Lookup& key) {
        const std::size_t position = PositionOf(key);
        if (position == size()) {
            return false;
        }
        m_entries.erase(begin() + static_cast<std::ptrdiff_t>(position));
        m_slots.clear();
        IndexFrom(0);
        return true;
    }

    void clear() {
        m_entries.clear();
        m_slots.clear();
    }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    static constexpr bool HAS_TEXT_KEYS = std::same_as<Key, std::string>;
    static constexpr std::size_t LARGEST_UNINDEXED = 32;
    static constexpr std::uint32_t FREE = UINT32_MAX;

    /// size() when there is no such key.
    template <class Lookup>
    std::size_t PositionOf(const Lookup& key) const {
        if constexpr (HAS_TEXT_KEYS) {
            if (!m_slots.empty()) {
                const std::uint32_t position = m_slots[SlotOf(key)];
                return position == FREE ? size() : position;
            }
        }
        std::size_t position = 0;
        while (position < size() && !(m_entries[position].first == key)) {
            ++position;
        }
        return position;
    }

    /// The slot that points at `key`, or the free one that would.
    std::size_t SlotOf(std::string_view key) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = std::hash<std::string_view>()(key) & mask;
        while (m_slots[slot] != FREE && m_entries[m_slots[slot]].first != key) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    void IndexFrom([[maybe_unused]] std::size_t first) {
        if constexpr (HAS_TEXT_KEYS) {
            if (size() <= LARGEST_UNINDEXED) {
                return;
            }
            if (m_slots.size() < 2 * size()) {
                m_slots.assign(std::bit_ceil(3 * size()), FREE);
                first = 0;
            }
            for (std::size_t position = first; position < size(); ++position) {
                m_slots[SlotOf(m_entries[position].first)] = static_cast<std::uint32_t>(position);
            }
        }
    }

    std::vector<Entry> m_entries;
    /// Positions in m_entries by hash, at most half full; empty while the map is small.
    std::vector<std::uint32_t> m_slots;
};

} // namespace Engine
