/*
 * Folds an index past the end of a list back into its last items, and keeps a saved index in
 * whichever of two stores its flag selects.
 */
#include "kit/collections/Accessor.h"

#include "core/facade/Lumora.h"
#include "engine/io/Preferences.h"

namespace LmGameplay {

int RepeatLast(int index, int count, int repeated) {
    // Keeps the remainder below from dividing by zero.
    repeated = std::max(repeated, 1);
    // With 5 items and 2 repeated, index 5 gives 5 - 2 + 0 = 3, index 6 gives 4 and index 7 gives
    // 3 again. An empty list would give -1, which the outer max raises to 0.
    return std::max(0, index < count ? index : count - repeated + (index - count) % repeated);
}

int SavedIndex::Read(int defaultValue) const {
    return useBuckets ? Lumora::GetInt(key, defaultValue, subKey)
                      : Engine::Preferences::GetInt(key + subKey, defaultValue);
}

void SavedIndex::Write(int value) const {
    if (useBuckets) {
        Lumora::SetInt(key, value, subKey);
    } else {
        Engine::Preferences::SetInt(key + subKey, value);
    }
}

} // namespace LmGameplay
