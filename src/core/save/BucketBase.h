#pragma once

#include "core/json/Json.h"

#include <map>
#include <optional>

class BucketBase;
class SaveDataManager;

using KeyBucketMap = std::map<std::string, BucketBase*, std::less<>>;

/// A group of saved values that is kept in memory and stored as one compressed record in the preferences.
/// Here a key is always the full key, with its suffix.
class BucketBase {
public:
    BucketBase(const BucketBase&) = delete;
    BucketBase& operator=(const BucketBase&) = delete;
    virtual ~BucketBase() = default;

    /// The preference key of the record.
    std::string_view GetBucketKey() const { return m_bucketKey; }

    /// Declares the value keys. One that another bucket has declared is an error and stays with that bucket.
    void AddKeys(KeyBucketMap& keyBucketDict);

    const Json::Table& GetData() const { return m_data; }
    bool NeedsSaveToDisk() const { return m_needsSaveToDisk; }

    /// Null when the bucket does not hold the key.
    const Json::Value* GetValue(std::string_view key) const { return m_data.Find(key); }

    /// Anything but an integer, a finite float or a text is ignored.
    void SetValue(const std::string& key, Json::Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A damaged record leaves the bucket empty.
    void LoadFromDisk();

    /// Puts the record into the preferences if the bucket has changed. When the values cannot be encoded the stored
    /// record stays and the next call tries again.
    void SaveToDisk();

    /// The record; none when the values cannot be encoded.
    std::optional<Json::Table> BuildCompressedData() const;

    /// The values of a compressed or plain record; none when it is damaged.
    static std::optional<Json::Table> BuildDecompressedData(const Json::Table& data);

    /// Takes from a server's copy of the record the values that this bucket lacks.
    void HandleServerData(const Json::Table& data);
    void SetRecievedServerDataFlag(bool received) { m_recievedRecentServerData = received; }
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }

    // Hooks for a bucket whose layout changes between versions.
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& /*saveDataManager*/) {}
    virtual void RemoveAnyOldKeys(SaveDataManager& /*saveDataManager*/) {}
    virtual void HandleLegacyServerData(const Json::Table& /*data*/) {}
    virtual std::string CutLegacyKey(std::string_view /*fullKey*/) const { return {}; }

protected:
    /// The texts must be constants.
    BucketBase(std::string_view bucketKey, std::initializer_list<std::string_view> valueKeys)
        : m_bucketKey(bucketKey), m_valueKeys(valueKeys) {}

    virtual void ProcessDataFromDisk() {}
    virtual void HandleBucketServerData(const Json::Table& /*data*/) {}

    /// Takes the server's integer when both hold the key and the server's is the greater.
    void CompareKeysGreater(const Json::Table& serverData, std::string_view param, std::string_view append = {});

    void IgnoreOnServerLoad(std::string key) { m_keysToIgnoreOnServerLoad.push_back(std::move(key)); }

private:
    std::string_view m_bucketKey;
    std::vector<std::string_view> m_valueKeys;
    Json::Table m_data;
    std::vector<std::string> m_keysToIgnoreOnServerLoad;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;
};
