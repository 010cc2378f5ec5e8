#pragma once

#include "core/facade/Vovaduva.h"
#include "core/save/SaveDataManager.h"
#include "core/web/WebResourcesManager.h"

class CoreUI;
class DeviceSettingsManager;
class LmIDFAManager;
class LmInputController;
class LocalPushNotification;
class NetworkSettingsManager;
class UseStatsManager;

namespace Engine {
class Canvas;
}

/// Save data, use statistics, the core canvas and the device. Without save data, values read as their defaults.
class Vovaduva::CoreAccess : public Engine::Tracked {
public:
    using Key = SaveDataManager::Key;

    CoreAccess(Engine::Ref<SaveDataManager> saveDataManager, Engine::Ref<UseStatsManager> useStatsManager,
               Engine::Ref<DeviceSettingsManager> deviceSettingsManager,
               Engine::Ref<LocalPushNotification> localPushNotification, Engine::Ref<CoreUI> coreUI,
               Engine::Ref<NetworkSettingsManager> networkSettingsManager,
               Engine::Ref<WebResourcesManager> webResourcesManager, Engine::Ref<LmInputController> inputController,
               Engine::Ref<LmIDFAManager> idfaManager);

    int GetInt(Key bucketKey, int defaultValue = 0, Key subKey = {}) const;
    float GetFloat(Key bucketKey, float defaultValue = 0, Key subKey = {}) const;
    bool GetBool(Key bucketKey, bool defaultValue = false, Key subKey = {}) const;
    std::int64_t GetLong(Key bucketKey, std::int64_t defaultValue = 0, Key subKey = {}) const;
    std::string GetString(Key bucketKey, std::string_view defaultValue = {}, Key subKey = {}) const;

    void SetInt(Key bucketKey, int value, Key subKey = {}) { Saves().SetInt(bucketKey, subKey, value); }
    void SetFloat(Key bucketKey, float value, Key subKey = {}) { Saves().SetFloat(bucketKey, subKey, value); }
    void SetBool(Key bucketKey, bool value, Key subKey = {}) { Saves().SetBool(bucketKey, subKey, value); }
    void SetLong(Key bucketKey, std::int64_t value, Key subKey = {}) { Saves().SetLong(bucketKey, subKey, value); }
    void SetString(Key bucketKey, Key value, Key subKey = {}) { Saves().SetString(bucketKey, subKey, value); }

    template <class T>
    std::vector<T> GetList(Key bucketKey, Key subKey = {}) const {
        return Saves().GetList<T>(bucketKey, subKey);
    }
    template <class T>
    void SetList(Key bucketKey, const std::vector<T>& list, Key subKey = {}) {
        Saves().SetList(bucketKey, subKey, list);
    }
    template <class K, class V>
    Engine::OrderedMap<K, V> GetDictionary(Key bucketKey, Key subKey = {}) const {
        return Saves().GetDictionary<K, V>(bucketKey, subKey);
    }
    template <class K, class V>
    void SetDictionary(Key bucketKey, const Engine::OrderedMap<K, V>& dict, Key subKey = {}) {
        Saves().SetDictionary(bucketKey, subKey, dict);
    }

    void DeleteKey(Key bucketKey, Key subKey = {}) { Saves().DeleteKey(bucketKey, subKey); }
    void SaveBucketData() { Saves().Save(); }

    const Engine::Ref<UseStatsManager>& GetUseStats() const { return m_useStatsManager; }

    Engine::Ref<Engine::Canvas> GetCanvas() const;

    /// Without a text it says that the device is offline.
    void ShowPopUpInfo(Engine::Action closedCallback = nullptr, const std::string& overrideBodyText = {});

    /// As "en_GB" or "zh_Hant".
    std::string DeviceGetLanguageCode() const;
    std::string DeviceGetRegion() const;

    /// Gives the notification's id, or -1 when none was scheduled.
    int CreateLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                    const std::string& messageBody, std::string_view cancelKey = {});

    // This platform has no tracking prompt, so each calls back at once.
    void TryShowIDFAPopUp(const Engine::Action& callback = nullptr);
    void TryShowIDFASoftPopUp(const Engine::Action& callback = nullptr);
    void TryShowIDFAHardPopUp(const Engine::Action& callback = nullptr);
    void TryShowIDFAUsingTimeBomb(const Engine::Action& callback = nullptr);

    /// False when play has to wait for a connection; `closedCallback` then runs when the pop-up that says so closes.
    bool CheckForConnectionToPlay(Engine::Action closedCallback = nullptr);
    bool IsAirplaneMode() const;

    // The cache of files from the content server; see WebResourcesManager.
    void CacheResource(const std::string& url, const std::string& resourceId,
                       const Engine::Ref<WebResourcesManager::IDelegate>& del);
    std::optional<std::filesystem::path> GetCachedResource(const std::string& url);
    bool IsResourceCached(const std::string& url);

    // The input gate's view of a finger.
    bool GetMouseButton(int fingerIndex) const;
    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;

private:
    SaveDataManager& Saves() const { return m_saveDataManager ? *m_saveDataManager : m_noSaveData; }

    Engine::Ref<SaveDataManager> m_saveDataManager;
    Engine::Ref<UseStatsManager> m_useStatsManager;
    Engine::Ref<DeviceSettingsManager> m_deviceSettingsManager;
    Engine::Ref<LocalPushNotification> m_localPushNotification;
    Engine::Ref<CoreUI> m_coreUI;
    Engine::Ref<NetworkSettingsManager> m_networkSettingsManager;
    Engine::Ref<WebResourcesManager> m_webResourcesManager;
    Engine::Ref<LmInputController> m_inputController;
    Engine::Ref<LmIDFAManager> m_idfaManager;

    /// Declares no keys, so it stores nothing and answers with the defaults.
    mutable SaveDataManager m_noSaveData;
};
