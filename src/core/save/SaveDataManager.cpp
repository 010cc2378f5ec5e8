/*
 * Holds values in buckets and routes each read or write to the bucket that declares the key, where
 * the entry is named key plus subKey. Initialise has to come first: it builds the buckets, indexes
 * their keys in m_keyBucketDict through AddBucket, and loads them. Setters then change the bucket,
 * and a later save carries the change to storage. Lists and dictionaries travel as one JSON text
 * inside a string value.
 */
#include "core/save/SaveDataManager.h"

#include "core/json/JsonSerializer.h"
#include "core/save/Buckets.h"
#include "engine/base/Strings.h"
#include "engine/io/Preferences.h"

namespace {

const Engine::Registration<SaveDataInterface> SAVE_DATA_INTERFACE("LmCore.SaveData.SaveDataInterface");

std::string FullKey(std::string_view key, std::string_view subKey) {
    return std::string(key).append(subKey);
}

template <class... Buckets>
BucketList MakeBuckets() {
    BucketList buckets;
    (buckets.emplace_back(std::make_unique<Buckets>()), ...);
    return buckets;
}

} // namespace

void SaveDataManager::Initialise(const Engine::Ref<SaveDataInterface>& del) {
    CreateBuckets(del);
    LoadFromDisk();
}

void SaveDataManager::CreateBuckets(const Engine::Ref<SaveDataInterface>& del) {
    BucketList buckets =
        MakeBuckets<BucketDevice, BucketUseStats, BucketDebug, BucketGameCore, BucketCore, BucketAds, BucketGDPR,
                    BucketProducts, BucketSpecialOffer, BucketSubscription, BucketCrossPromotion, BucketXPromo,
                    BucketAudio, BucketRating, BucketHaptic, BucketClientAB, BucketAnalyticsProviderLocalStorage,
                    BucketAnalytics, BucketAttribution>();
    if (del) {
        BucketList projectBuckets;
        del->CreateProjectBuckets(projectBuckets);
        std::ranges::move(projectBuckets, std::back_inserter(buckets));
    }
    // Project buckets come last and may not replace, so a framework bucket wins when both use the
    // same bucket key.
    for (auto& bucket : buckets) {
        AddBucket(std::move(bucket), false);
    }
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket) {
    const auto present = std::ranges::find(m_buckets, bucket->GetBucketKey(), &BucketBase::GetBucketKey);
    if (present != m_buckets.end()) {
        if (!allowReplaceBucket) {
            return;
        }
        // The index holds raw pointers, so the old bucket's entries must go before erase destroys
        // it, or they would dangle.
        std::erase_if(m_keyBucketDict, [&](const auto& entry) { return entry.second == present->get(); });
        m_buckets.erase(present);
    }
    // Keys are indexed while `bucket` still owns the object. Moving the unique_ptr keeps the
    // object's address, so the indexed pointers stay valid.
    bucket->AddKeys(m_keyBucketDict);
    m_buckets.push_back(std::move(bucket));
}

BucketBase* SaveDataManager::GetBucketForKey(Key paramKey) const {
    const auto entry = m_keyBucketDict.find(paramKey);
    return entry == m_keyBucketDict.end() ? nullptr : entry->second;
}

// Only a missing entry leads to the preference; an undeclared key, or a stored value that As
// cannot convert, gives the default. With key "k" and subKey "7" the bucket is asked for "k7", but
// the preference for "k".
template <class T, class ReadPreference>
T SaveDataManager::Read(Key key, Key subKey, T defaultValue, ReadPreference readPreference) const {
    const BucketBase* bucket = GetBucketForKey(key);
    if (!bucket) {
        return defaultValue;
    }
    const Json::Value* stored = bucket->GetValue(FullKey(key, subKey));
    return stored ? As<T>(*stored).value_or(defaultValue) : readPreference(key, defaultValue);
}

int SaveDataManager::GetInt(Key key, Key subKey, int defaultValue) const {
    return Read(key, subKey, defaultValue, Engine::Preferences::GetInt);
}

float SaveDataManager::GetFloat(Key key, Key subKey, float defaultValue) const {
    return Read(key, subKey, defaultValue, Engine::Preferences::GetFloat);
}

// SetBool stores 1 or 0, and only an exact 1 counts as true, so a stored 2 reads as false whatever
// the default.
bool SaveDataManager::GetBool(Key key, Key subKey, bool defaultValue) const {
    return GetInt(key, subKey, defaultValue ? 1 : 0) == 1;
}

// SetLong writes the digits as text, so only a text entry is found here. A missing entry gives the
// default, but text that does not parse gives 0, even with another default.
std::int64_t SaveDataManager::GetLong(Key key, Key subKey, std::int64_t defaultValue) const {
    const BucketBase* bucket = GetBucketForKey(key);
    const auto* digits = bucket ? Json::Find<std::string>(bucket->GetData(), FullKey(key, subKey)) : nullptr;
    return digits ? Engine::Strings::Parse<std::int64_t>(*digits).value_or(0) : defaultValue;
}

std::string SaveDataManager::GetString(Key key, Key subKey, std::string_view defaultValue) const {
    return Read(key, subKey, std::string(defaultValue), Engine::Preferences::GetString);
}

void SaveDataManager::SetValue(Key key, Key subKey, Json::Value value) {
    if (BucketBase* bucket = GetBucketForKey(key)) {
        bucket->SetValue(FullKey(key, subKey), std::move(value));
    }
}

Json::List SaveDataManager::GetHeldList(Key key, Key subKey, Key member) const {
    const Json::Value holder = JsonSerializer::JsonDecode(GetString(key, subKey));
    const auto* table = holder.If<Json::Table>();
    const auto* list = table ? Json::Find<Json::List>(*table, member) : nullptr;
    // The list is copied out because `list` points into `holder`, which ends with this call.
    return list ? *list : Json::List();
}

void SaveDataManager::SetHolder(Key key, Key subKey, Json::Table holder) {
    // When encoding fails, nothing is written and the earlier value stays.
    if (const std::optional<std::string> text = JsonSerializer::JsonEncode(std::move(holder))) {
        SetString(key, subKey, *text);
    }
}

// Leaves the plain preference alone, so a later GetInt of the same key can still find a value
// there.
void SaveDataManager::DeleteKey(Key key, Key subKey) {
    if (BucketBase* bucket = GetBucketForKey(key)) {
        bucket->DeleteKey(FullKey(key, subKey));
    }
}

void SaveDataManager::DeleteKey(Key key) {
    if (BucketBase* bucket = GetBucketForKey(key)) {
        bucket->DeleteKey(key);
        Engine::Preferences::DeleteKey(key);
    }
}

void SaveDataManager::DeleteAll() {
    for (const auto& bucket : m_buckets) {
        bucket->DeleteAll();
    }
}

void SaveDataManager::LoadFromDisk() {
    for (const auto& bucket : m_buckets) {
        bucket->LoadFromDisk();
    }
    // Transfers and removals are handed this manager and can reach other buckets. So every bucket
    // is loaded before the first transfer, and every transfer is done before the first removal.
    for (const auto& bucket : m_buckets) {
        bucket->TransferAnyKeysToAnotherBucket(*this);
    }
    for (const auto& bucket : m_buckets) {
        bucket->RemoveAnyOldKeys(*this);
    }
}

void SaveDataManager::SaveToDisk() {
    for (const auto& bucket : m_buckets) {
        bucket->SaveToDisk();
    }
}

void SaveDataManager::Save() {
    SaveToDisk();
    // The buckets are in the store either way; after a failure, which it logs, its next save writes them.
    std::ignore = Engine::Preferences::Save();
}

void SaveDataManager::DoOnApplicationPause(bool pause) {
    if (pause) {
        Save();
    }
}

std::string SaveDataManager::CutLegacyKey(Key fullKey) const {
    for (const auto& bucket : m_buckets) {
        if (std::string key = bucket->CutLegacyKey(fullKey); !key.empty()) {
            return key;
        }
    }
    return std::string(fullKey);
}
