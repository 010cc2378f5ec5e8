#pragma once

#include "core/save/BucketBase.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

using BucketList = std::vector<std::unique_ptr<BucketBase>>;

/// The scene component through which a game adds its own buckets.
class SaveDataInterface : public Engine::Component {
public:
    virtual void CreateProjectBuckets(BucketList& /*bucketsToAdd*/) {}
};

/// Everything that is kept between runs. Each key belongs to the bucket that declares it (core/save/Buckets.h), and
/// `subKey` is appended to it. An undeclared key is never stored; it reads as the default, as does a value of the wrong
/// type. Values reach storage at a pause, at quit and on Save.
class SaveDataManager : public Engine::Tracked {
public:
    using Key = std::string_view;

    /// Creates the framework's buckets and those of `del`, if there is one, and loads them.
    void Initialise(const Engine::Ref<SaveDataInterface>& del);

    /// A bucket whose bucket key is taken is dropped, unless it may replace the other.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket);

    /// Null when no bucket declares the key.
    BucketBase* GetBucketForKey(Key paramKey) const;

    // For a value that its bucket lacks, all but GetLong fall back on the plain preference `key`, without the suffix.
    int GetInt(Key key, Key subKey = {}, int defaultValue = 0) const;
    float GetFloat(Key key, Key subKey = {}, float defaultValue = 0) const;
    bool GetBool(Key key, Key subKey = {}, bool defaultValue = false) const;
    std::int64_t GetLong(Key key, Key subKey = {}, std::int64_t defaultValue = 0) const;
    std::string GetString(Key key, Key subKey = {}, std::string_view defaultValue = {}) const;

    void SetInt(Key key, Key subKey, int value) { SetValue(key, subKey, value); }
    void SetFloat(Key key, Key subKey, float value) { SetValue(key, subKey, value); }
    void SetBool(Key key, Key subKey, bool value) { SetValue(key, subKey, value ? 1 : 0); }
    void SetLong(Key key, Key subKey, std::int64_t value) { SetValue(key, subKey, std::to_string(value)); }
    void SetString(Key key, Key subKey, std::string_view value) { SetValue(key, subKey, value); }
    void SetValue(Key key, Key subKey, Json::Value value);

    /// Lists and dictionaries hold bools, integers, floats or texts. A list that cannot be read whole is empty.
    template <class T>
    std::vector<T> GetList(Key key, Key subKey = {}) const {
        std::vector<T> list;
        for (const Json::Value& item : GetHeldList(key, subKey, SAVED_LIST)) {
            const std::optional<T> value = As<T>(item);
            if (!value) {
                return {};
            }
            list.push_back(*value);
        }
        return list;
    }

    template <class T>
    void SetList(Key key, Key subKey, const std::vector<T>& list) {
        SetHolder(key, subKey, {{SAVED_LIST, Json::List(list.begin(), list.end())}});
    }

    /// Gives the pairs before the first that cannot be read.
    template <class K, class V>
    Engine::OrderedMap<K, V> GetDictionary(Key key, Key subKey = {}) const {
        const Json::List keys = GetHeldList(key, subKey, SAVED_KEYS);
        const Json::List values = GetHeldList(key, subKey, SAVED_VALUES);
        Engine::OrderedMap<K, V> dictionary;
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            const std::optional<K> name = As<K>(keys[i]);
            const std::optional<V> value = As<V>(values[i]);
            if (!name || !value) {
                break;
            }
            dictionary[*name] = *value;
        }
        return dictionary;
    }

    template <class K, class V>
    void SetDictionary(Key key, Key subKey, const Engine::OrderedMap<K, V>& dictionary) {
        Json::List keys;
        Json::List values;
        for (const auto& [name, value] : dictionary) {
            keys.emplace_back(name);
            values.emplace_back(value);
        }
        SetHolder(key, subKey, {{SAVED_KEYS, std::move(keys)}, {SAVED_VALUES, std::move(values)}});
    }

    void DeleteKey(Key key, Key subKey);

    /// Also deletes the plain preference that the key would fall back on.
    void DeleteKey(Key key);
    void DeleteAll();

    void LoadFromDisk();

    /// Puts the changed buckets into the preferences; Save also writes those to storage.
    void SaveToDisk();
    void Save();

    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit() { Save(); }

    /// What the first bucket that knows an old form of the key makes of it, or else the key itself.
    std::string CutLegacyKey(Key fullKey) const;

private:
    static constexpr const char* SAVED_LIST = "savedList";
    static constexpr const char* SAVED_KEYS = "key";
    static constexpr const char* SAVED_VALUES = "value";

    /// Numbers change their kind on the way through JSON, so any that fits is taken.
    template <class T>
    static std::optional<T> As(const Json::Value& stored) {
        return stored.Visit([]<class Stored>(const Stored& value) -> std::optional<T> {
            if constexpr (std::is_same_v<T, Stored>) {
                return value;
            } else if constexpr (std::signed_integral<T> && std::signed_integral<Stored>) {
                return std::in_range<T>(value) ? std::optional(static_cast<T>(value)) : std::nullopt;
            } else if constexpr (std::floating_point<T> && std::is_signed_v<Stored>) {
                return static_cast<T>(value);
            } else {
                return std::nullopt;
            }
        });
    }

    template <class T, class ReadPreference>
    T Read(Key key, Key subKey, T defaultValue, ReadPreference readPreference) const;

    void CreateBuckets(const Engine::Ref<SaveDataInterface>& del);
    Json::List GetHeldList(Key key, Key subKey, Key member) const;
    void SetHolder(Key key, Key subKey, Json::Table holder);

    BucketList m_buckets;
    KeyBucketMap m_keyBucketDict;
};
