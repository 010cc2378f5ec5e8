/*
 * Gives callers one object for save data, pop-ups, the device, the web cache and input, and hands
 * each request to the manager concerned. What happens without that manager differs. Save data
 * falls back on a store without keys, and the canvas, device, cache and input questions answer
 * null, empty or false. The tracking prompts and the connection checks don't test their managers,
 * so those two must exist before they are called.
 */
#include "core/facade/CoreAccess.h"

#include "core/device/DeviceSettings.h"
#include "core/device/LmIDFAManager.h"
#include "core/device/LocalPushNotification.h"
#include "core/device/NetworkSettingsManager.h"
#include "core/input/LmInputController.h"
#include "core/ui/CoreUI.h"

using CoreAccess = Vovaduva::CoreAccess;

// Only stores the references and calls nothing on the managers, so they need not be initialised
// yet when this is built.
CoreAccess::CoreAccess(Engine::Ref<SaveDataManager> saveDataManager, Engine::Ref<UseStatsManager> useStatsManager,
                       Engine::Ref<DeviceSettingsManager> deviceSettingsManager,
                       Engine::Ref<LocalPushNotification> localPushNotification, Engine::Ref<CoreUI> coreUI,
                       Engine::Ref<NetworkSettingsManager> networkSettingsManager,
                       Engine::Ref<WebResourcesManager> webResourcesManager,
                       Engine::Ref<LmInputController> inputController, Engine::Ref<LmIDFAManager> idfaManager)
    : m_saveDataManager(std::move(saveDataManager)), m_useStatsManager(std::move(useStatsManager)),
      m_deviceSettingsManager(std::move(deviceSettingsManager)),
      m_localPushNotification(std::move(localPushNotification)), m_coreUI(std::move(coreUI)),
      m_networkSettingsManager(std::move(networkSettingsManager)),
      m_webResourcesManager(std::move(webResourcesManager)), m_inputController(std::move(inputController)),
      m_idfaManager(std::move(idfaManager)) {}

// The default comes before the sub-key here so that the sub-key can be left out, while
// SaveDataManager takes them the other way round. A bucket key with the default 5 and no sub-key
// arrives there as bucket key, empty sub-key, 5. The other getters swap them in the same way; keep
// the order in mind when adding one, as a swapped pair may still compile.
int CoreAccess::GetInt(Key bucketKey, int defaultValue, Key subKey) const {
    return Saves().GetInt(bucketKey, subKey, defaultValue);
}

float CoreAccess::GetFloat(Key bucketKey, float defaultValue, Key subKey) const {
    return Saves().GetFloat(bucketKey, subKey, defaultValue);
}

bool CoreAccess::GetBool(Key bucketKey, bool defaultValue, Key subKey) const {
    return Saves().GetBool(bucketKey, subKey, defaultValue);
}

std::int64_t CoreAccess::GetLong(Key bucketKey, std::int64_t defaultValue, Key subKey) const {
    return Saves().GetLong(bucketKey, subKey, defaultValue);
}

// The result is a string of its own, so the view passed as defaultValue needs to last only for the
// call.
std::string CoreAccess::GetString(Key bucketKey, std::string_view defaultValue, Key subKey) const {
    return Saves().GetString(bucketKey, subKey, defaultValue);
}

// Null once the core UI is gone, so callers must test the result before they use it.
Engine::Ref<Engine::Canvas> CoreAccess::GetCanvas() const {
    return m_coreUI ? m_coreUI->GetCanvas() : nullptr;
}

// Without the core UI nothing is shown and closedCallback is dropped, so a flow that waits for it
// would not go on.
void CoreAccess::ShowPopUpInfo(Engine::Action closedCallback, const std::string& overrideBodyText) {
    if (m_coreUI) {
        m_coreUI->ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
    }
}

// Without a settings manager the answer is an empty string, not the "en_GB" that the base settings
// give.
std::string CoreAccess::DeviceGetLanguageCode() const {
    return m_deviceSettingsManager ? m_deviceSettingsManager->Settings().GetLanguageCode() : std::string();
}

std::string CoreAccess::DeviceGetRegion() const {
    return m_deviceSettingsManager ? m_deviceSettingsManager->Settings().GetRegion() : std::string();
}

// A missing manager and a delay of 0 both give NOT_SCHEDULED, so the caller can't tell them apart.
// A delay of 1500 is scheduled 1 second ahead and gives the service's id.
int CoreAccess::CreateLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                            const std::string& messageBody, std::string_view cancelKey) {
    if (!m_localPushNotification) {
        return LocalPushNotification::NOT_SCHEDULED;
    }
    return m_localPushNotification->SendLocalPushNotification(inMilliseconds, title, messageBody, cancelKey);
}

// The callback runs before this returns, so whatever it relies on has to be set up before the
// call. The same holds for the three prompts below.
void CoreAccess::TryShowIDFAPopUp(const Engine::Action& callback) {
    m_idfaManager->TryShowIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFASoftPopUp(const Engine::Action& callback) {
    m_idfaManager->TryShowSoftIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFAHardPopUp(const Engine::Action& callback) {
    m_idfaManager->TryShowHardIDFAPopUp(callback);
}

void CoreAccess::TryShowIDFAUsingTimeBomb(const Engine::Action& callback) {
    m_idfaManager->TryShowUsingTimeDelay(callback);
}

// On true the caller has to start play itself, because closedCallback is then dropped without
// being run. Only on false does it wait for the pop-up to close.
bool CoreAccess::CheckForConnectionToPlay(Engine::Action closedCallback) {
    return m_networkSettingsManager->CheckCanPlay(std::move(closedCallback));
}

bool CoreAccess::IsAirplaneMode() const {
    return m_networkSettingsManager->IsInAirplaneMode();
}

// Without a web manager no request is made, so the delegate hears nothing, neither a success nor a
// failure.
void CoreAccess::CacheResource(const std::string& url, const std::string& resourceId,
                               const Engine::Ref<WebResourcesManager::IDelegate>& del) {
    if (m_webResourcesManager) {
        m_webResourcesManager->CacheResource(url, resourceId, del);
    }
}

// The result may be empty, so it has to be tested before the path is used.
std::optional<std::filesystem::path> CoreAccess::GetCachedResource(const std::string& url) {
    return m_webResourcesManager ? m_webResourcesManager->GetCachedResource(url) : std::nullopt;
}

bool CoreAccess::IsResourceCached(const std::string& url) {
    return m_webResourcesManager && m_webResourcesManager->IsResourceCached(url, false);
}

// Without an input controller a finger reads as neither held, pressed nor released in all three
// methods, so code that waits for a release gets none.
bool CoreAccess::GetMouseButton(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButton(fingerIndex);
}

bool CoreAccess::GetMouseButtonDown(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButtonDown(fingerIndex);
}

bool CoreAccess::GetMouseButtonUp(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButtonUp(fingerIndex);
}
