#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "core/utils/ListExtensions.h"

namespace LmGameplay {

/// The item that `index` stands for among `count`, when the `repeated` last ones go round for ever past the end.
/// Fewer than 1 counts as 1. The answer is never below 0.
int RepeatLast(int index, int count, int repeated);

/// An index that outlasts the run, in the save data or else in the preferences.
struct SavedIndex {
    int Read(int defaultValue) const;
    void Write(int value) const;

    std::string key;
    std::string subKey;
    bool useBuckets = false;
};

/// Base of a single component C that holds a list of T, a saved place in it, and a rule for places past its end.
template <class C, class T>
class Accessor : public MonoSingleton<C> {
public:
    /// As `loopLastX`: the whole list repeats.
    static constexpr int LOOP_ALL = -1;

    static void Describe(Engine::Fields<Accessor>& fields) {
        fields.Add("list", &Accessor::m_list).Add("clamp", &Accessor::m_clamp);
        fields.Add("loop", &Accessor::m_loop).Add("loopLastX", &Accessor::m_loopLastX);
    }

    const std::vector<T>& GetList() const { return m_list; }
    void SetList(std::vector<T> list) { m_list = std::move(list); }
    void Add(T item) { m_list.push_back(std::move(item)); }
    void Add(std::vector<T> items) { ListExtensions::Concatenate(m_list, std::move(items)); }

    /// Removes the first equal item.
    void Remove(const T& item) {
        if (const auto found = std::ranges::find(m_list, item); found != m_list.end()) {
            m_list.erase(found);
        }
    }

    /// Taken by value, because it may be the list itself.
    void Remove(std::vector<T> items) {
        for (const T& item : items) {
            Remove(item);
        }
    }

    // Each gives an empty T where there is no item.
    T GetRandom() const { return ListExtensions::GetRandom(m_list); }
    T GetCurrent() const { return Get(GetIndex(0)); }
    T Get(int index) const {
        const int place = PlaceOf(index);
        return ListExtensions::IsValidIndex(m_list, place) ? m_list[static_cast<std::size_t>(place)] : T();
    }

    int GetIndex(int defaultValue = 0) const { return m_index.Read(defaultValue); }
    void SetIndex(int value) { m_index.Write(value); }
    void IncrementIndex(int increment = 1) { SetIndex(Engine::SaturatingAdd(GetIndex(0), increment)); }

protected:
    /// A class that overrides it calls this one too.
    void Init() override { m_index = {SetIndexSaveKey(), SetIndexSaveSubKey(), UseBuckets()}; }

    // Say where the index is kept.
    virtual std::string SetIndexSaveKey() const { return {}; }
    virtual std::string SetIndexSaveSubKey() const { return {}; }
    virtual bool UseBuckets() const { return false; }

    std::vector<T> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    int m_loopLastX = LOOP_ALL;

private:
    int PlaceOf(int index) const {
        const int count = ListExtensions::Count(m_list);
        if (m_loop) {
            return RepeatLast(index, count, m_loopLastX == LOOP_ALL ? count : m_loopLastX);
        }
        return m_clamp ? std::min(index, count - 1) : index;
    }

    SavedIndex m_index;
};

} // namespace LmGameplay
