/*
 * Keeps a group of values in memory and moves them to and from the preferences as one text.
 * LoadFromDisk decodes and unpacks the record; SetValue and the deletions change memory and raise
 * m_needsSaveToDisk; SaveToDisk packs the values and lowers the flag once the text is handed over.
 * HandleServerData unpacks a server's record the same way and merges it through SetValue, so
 * merged values go out with the next save.
 */
#include "core/save/BucketBase.h"

#include "core/json/JsonSerializer.h"
#include "core/utils/Application.h"
#include "core/utils/Compression.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"

#include <cmath>

namespace {

bool CanBeSaved(const Json::Value& value) {
    if (const auto* number = value.If<float>()) {
        // JSON has no notation for infinity or NaN, so such a float is kept out of the data.
        return std::isfinite(*number);
    }
    return value.If<std::int32_t>() || value.If<std::int64_t>() || value.If<std::string>();
}

std::optional<Json::Table> DecodeTable(std::string_view text) {
    Json::Value value = JsonSerializer::JsonDecode(text);
    auto* table = value.If<Json::Table>();
    return table ? std::optional(std::move(*table)) : std::nullopt;
}

} // namespace

void BucketBase::AddKeys(KeyBucketMap& keyBucketDict) {
    for (const std::string_view key : m_valueKeys) {
        // emplace leaves an existing entry alone, so the bucket added first keeps a disputed key.
        // The map holds plain pointers, so the buckets must outlive its use.
        if (!keyBucketDict.emplace(key, this).second) {
            Engine::Log::Error("The save key \"{}\" of {} is already declared", key, m_bucketKey);
        }
    }
}

void BucketBase::SetValue(const std::string& key, Json::Value value) {
    if (CanBeSaved(value)) {
        m_data[key] = std::move(value);
        m_needsSaveToDisk = true;
    }
}

void BucketBase::DeleteKey(std::string_view key) {
    if (m_data.Erase(key)) {
        m_needsSaveToDisk = true;
    }
}

void BucketBase::DeleteAll() {
    m_data.clear();
    Engine::Preferences::DeleteKey(m_bucketKey);
    // The stored record is already gone; the flag makes the next SaveToDisk write one for the
    // empty table.
    m_needsSaveToDisk = true;
}

void BucketBase::LoadFromDisk() {
    const std::string stored = Engine::Preferences::GetString(m_bucketKey);
    if (!stored.empty()) {
        const std::optional<Json::Table> record = DecodeTable(stored);
        std::optional<Json::Table> values = record ? BuildDecompressedData(*record) : std::nullopt;
        if (!values) {
            Engine::Log::Warning("The save bucket {} is damaged and starts empty", m_bucketKey);
        }
        m_data = std::move(values).value_or(Json::Table());
    }
    // Runs in every case, also when nothing was stored or the record was damaged.
    ProcessDataFromDisk();
}

void BucketBase::SaveToDisk() {
    if (!m_needsSaveToDisk) {
        return;
    }
    const std::optional<Json::Table> record = BuildCompressedData();
    std::optional<std::string> text = record ? JsonSerializer::JsonEncode(*record) : std::nullopt;
    if (!text) {
        Engine::Log::Warning("The save bucket {} cannot be encoded, so its stored record stays", m_bucketKey);
        return;
    }
    Engine::Preferences::SetString(m_bucketKey, std::move(*text));
    m_needsSaveToDisk = false;
}

std::optional<Json::Table> BucketBase::BuildCompressedData() const {
    const std::optional<std::string> text = JsonSerializer::JsonEncode(m_data);
    if (!text) {
        return std::nullopt;
    }
    return Json::Table{{"version", Application::GetApplicationVersion()},
                       {"compressed", true},
                       {"data", Compression::CompressStringGZip(*text)}};
}

std::optional<Json::Table> BucketBase::BuildDecompressedData(const Json::Table& data) {
    const auto* compressed = Json::Find<bool>(data, "compressed");
    // A record that is not marked as compressed is taken to be the values themselves.
    if (!compressed || !*compressed) {
        return data;
    }
    const auto* packed = Json::Find<std::string>(data, "data");
    const std::optional<std::string> text = packed ? Compression::DecompressStringGZip(*packed) : std::nullopt;
    return text ? DecodeTable(*text) : std::nullopt;
}

void BucketBase::HandleServerData(const Json::Table& data) {
    const Json::Table values = BuildDecompressedData(data).value_or(Json::Table());
    for (const auto& [key, value] : values) {
        // Values held here win: with 5 here and 9 on the server, 5 stays, unless
        // HandleBucketServerData then changes it.
        if (!m_data.Contains(key) && std::ranges::count(m_keysToIgnoreOnServerLoad, key) == 0) {
            SetValue(key, value);
        }
    }
    HandleBucketServerData(values);
}

void BucketBase::CompareKeysGreater(const Json::Table& serverData, std::string_view param, std::string_view append) {
    const std::string key = std::string(param).append(append);
    const auto* ours = Json::Find<std::int32_t>(m_data, key);
    const auto* theirs = Json::Find<std::int32_t>(serverData, key);
    // With 5 here and 9 on the server, 9 is stored. An equal or smaller number changes nothing and
    // causes no save.
    if (ours && theirs && *theirs > *ours) {
        SetValue(key, *theirs);
    }
}
