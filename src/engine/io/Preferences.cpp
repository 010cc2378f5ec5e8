/*
 * Keeps typed values in a sorted map that is filled from one file on first use and written back by
 * Save. Getters and setters go through Loaded, which reads the file at most once per run; setters
 * and deletions only mark the store as changed. Encode and Decode are mirror images, and Decode
 * accepts a whole file or nothing. A file that fails to decode is renamed before anything is
 * written in its place, so its bytes are not lost.
 */
#include "engine/io/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/runtime/Application.h"

#include <map>
#include <variant>

namespace Engine::Preferences {
namespace {

// Between these two lines, each entry is "<kind> <key size> <value size> <key> <value>\n". The sizes let keys and
// values hold any bytes, and the last line shows that the file is whole.
constexpr std::string_view FIRST_LINE = "preferences 1\n";
constexpr std::string_view LAST_LINE = "end\n";
// Indexed by the variant's index(), so its order must follow the alternatives of Value: int,
// float, string. DecodeValue relies on the same letters.
constexpr std::string_view KINDS = "ifs";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Values values;
    bool changed = false;
    bool fileIsUnreadable = false; ///< And still in the place that a save would write to.
};

// Empty until the first access, and emptied again when the run ends, so the next run reads the
// file afresh.
RunStatic<std::optional<Store>> s_store;

std::filesystem::path StorePath() {
    return Application::DataFolder() / "preferences";
}

std::string Encode(const Values& values) {
    std::string bytes(FIRST_LINE);
    for (const auto& [key, value] : values) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        // The int 7 under "volume" becomes "i 6 1 volume 7". Sizes count bytes, not characters.
        bytes += fmt::format("{} {} {} {} {}\n", KINDS[value.index()], key.size(), text.size(), key, text);
    }
    return bytes.append(LAST_LINE);
}

/// Takes `size` bytes and the `separator` behind them off the front of `rest`.
std::optional<std::string_view> Take(std::string_view& rest, std::optional<std::size_t> size, char separator) {
    // The size must leave room for the separator, hence >=. This also refuses the npos that
    // TakeSize passes when no space is left. On failure `rest` is not moved.
    if (!size || *size >= rest.size() || rest[*size] != separator) {
        return std::nullopt;
    }
    const std::string_view taken = rest.substr(0, *size);
    rest.remove_prefix(*size + 1);
    return taken;
}

std::optional<std::size_t> TakeSize(std::string_view& rest) {
    // A failed Take becomes empty text, which Parse rejects, so both kinds of failure come out as
    // no size.
    return Strings::Parse<std::size_t>(Take(rest, rest.find(' '), ' ').value_or(""));
}

std::optional<Value> DecodeValue(std::string_view kind, std::string_view text) {
    if (kind == "i") {
        return Strings::Parse<int>(text);
    }
    if (kind == "f") {
        return Strings::Parse<float>(text);
    }
    return kind == "s" ? std::optional<Value>(std::string(text)) : std::nullopt;
}

std::optional<Values> Decode(std::string_view rest) {
    if (!rest.starts_with(FIRST_LINE)) {
        return std::nullopt;
    }
    rest.remove_prefix(FIRST_LINE.size());
    Values values;
    // An entry can't be mistaken for the last line, since its second byte is a space. A file that
    // was cut short runs out of bytes, fails a Take and is rejected.
    while (rest != LAST_LINE) {
        const auto kind = Take(rest, 1, ' ');
        const auto keySize = TakeSize(rest);
        const auto valueSize = TakeSize(rest);
        const auto key = Take(rest, keySize, ' ');
        const auto text = Take(rest, valueSize, '\n');
        // The takes above run on after a failure; their results are judged together here. A
        // missing size makes the Take that depends on it fail too.
        auto value = kind && key && text ? DecodeValue(*kind, *text) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        values[std::string(*key)] = std::move(*value);
    }
    return values;
}

bool SetFileAside() {
    std::filesystem::path aside;
    // The first pass is forced by the empty path. Counting on to an unused name keeps files set
    // aside earlier from being replaced.
    for (int number = 1; aside.empty() || Files().Exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", StorePath().string(), number);
    }
    Log::Warning("The preferences cannot be read; setting them aside as {}", aside.string());
    return Files().Rename(StorePath(), aside);
}

Store Load() {
    if (!Files().Exists(StorePath())) {
        return {};
    }
    // A file that exists but can't be read counts as empty text, which lacks the first line, and
    // so is set aside like a damaged one.
    if (auto values = Decode(Files().Read(StorePath()).value_or(""))) {
        return {.values = std::move(*values)};
    }
    return {.fileIsUnreadable = !SetFileAside()};
}

Store& Loaded() {
    if (!*s_store) {
        *s_store = Load();
    }
    return **s_store;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Values& values = Loaded().values;
    const auto entry = values.find(key);
    // Null when the key holds another kind, so a float stored under the key gives GetInt its
    // fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    Store& store = Loaded();
    const auto [entry, added] = store.values.try_emplace(std::string(key));
    // A new key starts as the int 0, so without `added`, setting it to 0 would look like no
    // change. Comparing variants also compares kinds: replacing the int 1 by the float 1 counts as
    // a change.
    store.changed |= added || entry->second != value;
    entry->second = std::move(value);
}

} // namespace

bool HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    Store& store = Loaded();
    store.changed |= store.values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    Store& store = Loaded();
    store.changed |= !store.values.empty();
    store.values.clear();
}

bool Save() {
    // The store is tested before Loaded is called, so saving preferences that nobody used does not
    // read the file.
    if (!*s_store || !Loaded().changed) {
        return true;
    }
    Store& store = Loaded();
    // Tries again to move the unreadable file. While that fails, the next line skips the write,
    // which would replace it, and leaves `changed` set so that a later Save tries again.
    store.fileIsUnreadable = store.fileIsUnreadable && !SetFileAside();
    store.changed = store.fileIsUnreadable || !Files().Write(StorePath(), Encode(store.values));
    return !store.changed;
}

} // namespace Engine::Preferences
