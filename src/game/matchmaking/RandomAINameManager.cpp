/*
 * Serves opponents' names one after another from two tables, loaded on first use. The random part
 * lies in ShuffleList alone; the getters just step a position that both tables share and that
 * wraps at the end.
 */
#include "game/matchmaking/RandomAINameManager.h"

#include "core/utils/ListExtensions.h"
#include "engine/base/RunStatic.h"
#include "engine/resources/Fields.h"

namespace RandomAINameManager {
namespace {

struct NameTables {
    static void Describe(Engine::Fields<NameTables>& fields) {
        fields.Add("nameList", &NameTables::nameList).Add("nameListRestricted", &NameTables::nameListRestricted);
    }

    std::vector<std::string> nameList;
    std::vector<std::string> nameListRestricted;
};

Engine::RunStatic<std::optional<NameTables>> s_tables;
Engine::RunStatic<std::size_t> s_currentIndex;

NameTables& Tables() {
    if (!*s_tables) {
        // A failed load stores empty tables, so it is not tried again on the next call and the
        // getters return empty strings.
        const auto loaded = Engine::LoadData<NameTables>("Configs/OpponentNames");
        *s_tables = loaded ? *loaded : NameTables();
    }
    return **s_tables;
}

std::string NextOf(const std::vector<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    // The shared position may lie beyond the end of the shorter table, in which case reading
    // restarts at 0. With 5 names, index 4 is followed by 0.
    const std::size_t index = *s_currentIndex < names.size() ? *s_currentIndex : 0;
    *s_currentIndex = (index + 1) % names.size();
    return names[index];
}

} // namespace

std::string GetRandomName() {
    return NextOf(Tables().nameList);
}

std::string GetRandomNameRestricted() {
    return NextOf(Tables().nameListRestricted);
}

void ShuffleList(int newSeed) {
    if (newSeed > 0) {
        Engine::Random::Seed(static_cast<std::uint64_t>(newSeed));
    }
    ListExtensions::Shuffle(Tables().nameList);
    ListExtensions::Shuffle(Tables().nameListRestricted);
}

} // namespace RandomAINameManager
