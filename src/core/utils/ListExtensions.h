#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/Random.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

/// Operations on indexed lists. Where there is no element to give, they give a default-constructed one.
namespace ListExtensions {

/// A random pick that excludes something gives up after this many draws for each element.
constexpr int MAX_ITERATION_MULT = 100;

template <class List>
using ItemOf = typename List::value_type;

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool CheckList(const List& list) {
    return !std::empty(list);
}

template <class List>
bool IsValidIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// `index` while it is below the count, and 0 from there on.
template <class List>
int WrapIndex(const List& list, int index) {
    return index < Count(list) ? index : 0;
}

/// The nearest valid index; 0 for an empty list.
template <class List>
int ClampIndex(const List& list, int index) {
    return std::max(0, std::min(index, Count(list) - 1));
}

template <class List>
bool Contains(const List& list, const ItemOf<List>& element) {
    return std::ranges::find(list, element) != std::end(list);
}

template <class List>
ItemOf<List> LastItem(const List& list) {
    return CheckList(list) ? list.back() : ItemOf<List>();
}

template <class List, std::predicate<const ItemOf<List>&> Match>
ItemOf<List> LmFindFirstOrDefault(const List& list, Match match) {
    const auto found = std::ranges::find_if(list, match);
    return found == std::end(list) ? ItemOf<List>() : *found;
}

template <class List, std::predicate<const ItemOf<List>&> Match>
std::vector<ItemOf<List>> LmWhere(const List& list, Match match) {
    std::vector<ItemOf<List>> matches;
    std::ranges::copy_if(list, std::back_inserter(matches), match);
    return matches;
}

/// The elements from `start` up to but not including `end`; none when either lies outside the list.
template <class List>
std::vector<ItemOf<List>> Split(const List& list, int start, int end) {
    if (start < 0 || start > end || end > Count(list)) {
        return {};
    }
    return std::vector<ItemOf<List>>(std::begin(list) + start, std::begin(list) + end);
}

template <class List>
ItemOf<List> GetRandom(const List& list) {
    return CheckList(list) ? list[Engine::Random::Range(0, Count(list))] : ItemOf<List>();
}

/// Draws indices until one is accepted or the draws run out, and gives the element at the last. Needs two elements.
template <class List, std::predicate<int> Accept>
ItemOf<List> DrawUntil(const List& list, Accept accept) {
    if (Count(list) < 2) {
        return {};
    }
    int index = 0;
    std::size_t drawsLeft = std::size(list) * MAX_ITERATION_MULT;
    do {
        index = Engine::Random::Range(0, Count(list));
    } while (!accept(index) && --drawsLeft > 0);
    return list[index];
}

/// Avoids one place in the list. An index beyond the end gives the first element.
template <class List>
ItemOf<List> GetRandomExcludingIndex(const List& list, int index) {
    if (Count(list) >= 2 && index >= Count(list)) {
        return list[0];
    }
    return DrawUntil(list, [index](int drawn) { return drawn != index; });
}

/// Avoids the first element that equals `exclude`.
template <class List>
ItemOf<List> GetRandomExcluding(const List& list, const ItemOf<List>& exclude) {
    const auto excluded = std::ranges::find(list, exclude) - std::begin(list);
    return DrawUntil(list, [excluded](int drawn) { return drawn != excluded; });
}

/// Gives an excluded element only when every draw was one.
template <class List>
ItemOf<List> GetRandomExcluding(const List& list, const std::vector<ItemOf<List>>& exclude) {
    return DrawUntil(list, [&](int drawn) { return !ListExtensions::Contains(exclude, list[drawn]); });
}

/// Picks among the elements that `match` selects.
template <class List, std::predicate<const ItemOf<List>&> Match>
ItemOf<List> GetRandomExcluding(const List& list, Match match) {
    return GetRandom(LmWhere(list, match));
}

/// `weights[i]` is the weight of element i.
template <class List>
ItemOf<List> GetRandomWithWeights(const List& list, std::span<const float> weights) {
    const float drawn = Engine::Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float sum = 0;
    for (std::size_t index = 0; index < std::min(std::size(list), weights.size()); ++index) {
        sum += weights[index];
        if (sum >= drawn) {
            return list[index];
        }
    }
    return CheckList(list) ? list[0] : ItemOf<List>();
}

template <class List>
void Shuffle(List& list) {
    for (int last = Count(list) - 1; last > 0; --last) {
        std::iter_swap(std::begin(list) + Engine::Random::Range(0, last + 1), std::begin(list) + last);
    }
}

template <class List>
void Fill(List& list, const ItemOf<List>& item) {
    std::ranges::fill(list, item);
}

/// From `start` to `end`, both included. An `end` above the count changes nothing.
template <class List>
void Fill(List& list, const ItemOf<List>& item, int start, int end) {
    if (end > Count(list)) {
        return;
    }
    for (int index = std::max(start, 0); index <= end && index < Count(list); ++index) {
        list[index] = item;
    }
}

template <class T>
std::vector<T>& Concatenate(std::vector<T>& list, std::vector<T> second) {
    std::ranges::move(second, std::back_inserter(list));
    return list;
}

template <class T>
void ConcatAndClear(std::vector<T>& list, std::vector<T>& second) {
    Concatenate(list, std::exchange(second, {}));
}

/// Appends `item` and gives the new count.
template <class List>
int Push(List& list, ItemOf<List> item) {
    list.push_back(std::move(item));
    return Count(list);
}

/// Puts `item` first and gives the new count.
template <class List>
int Unshift(List& list, ItemOf<List> item) {
    list.insert(list.begin(), std::move(item));
    return Count(list);
}

/// Takes the last element off the list.
template <class List>
ItemOf<List> Pop(List& list) {
    ItemOf<List> last = LastItem(list);
    if (CheckList(list)) {
        list.pop_back();
    }
    return last;
}

/// False when the list already held the element.
template <class List>
bool AddIfUnique(List& list, const ItemOf<List>& element) {
    if (ListExtensions::Contains(list, element)) {
        return false;
    }
    list.push_back(element);
    return true;
}

/// Keeps the first of each value, in order.
template <class List>
void RemoveDuplicates(List& list) {
    for (const auto& element : std::exchange(list, {})) {
        AddIfUnique(list, element);
    }
}

/// Writes nothing: the framework's debug output is switched off.
template <class List, class... Style>
void DebugLog(const List& /*list*/, const Style&... /*systemAndColour*/) {}

template <class T>
bool AreAllItemsValid(const std::vector<Engine::Ref<T>>& list) {
    return std::ranges::all_of(list, [](const Engine::Ref<T>& item) { return bool(item); });
}

template <class T>
void DestroyAllAndClear(std::vector<Engine::Ref<T>>& list) {
    while (CheckList(list)) {
        if (const Engine::Ref<T> item = Pop(list)) {
            item->Destroy();
        }
    }
}

} // namespace ListExtensions
