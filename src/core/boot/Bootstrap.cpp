/*
 * Builds the services one after another while the boot object is being created, and later forwards
 * the back key, pauses and the quit. A step stores its service in a member, which keeps it
 * reachable, and usually hands it to the facade, through which later steps and the game get at it.
 * The order of the steps is therefore a chain of dependencies. Pauses and the quit go from service
 * to service through Tell, framed by a high-priority event before them and a low-priority one
 * after them.
 */
#include "core/boot/Bootstrap.h"

#include "ads/house/campaigns/XPromoManager.h"
#include "ads/promotion/CrossPromotionManager.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/consent/GDPRData.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/device/LmIDFAManager.h"
#include "core/device/LocalPushNotification.h"
#include "core/device/NetworkSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/CrossPromotionAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisationAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/input/LmInputController.h"
#include "core/stats/UseStatsManager.h"
#include "core/tools/Debugger.h"
#include "core/ui/CoreUI.h"
#include "core/web/WebResourcesManager.h"
#include "engine/base/Log.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Input.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Canvas.h"
#include "records/settings/GameSettingsInterface.h"
#include "server/ServerInterface.h"
#include "server/player/ClientABTestSystem.h"
#include "server/player/PlayerHandler.h"

namespace {

// Preference key: any number but 0 under it means that the storage permission has been dealt with.
constexpr std::string_view PERMISSIONS_ASKED = "permissions_asked";

/// Marks what only a desktop build would keep.
class DesktopApp final : public Engine::Component {
    void OnStart() override { Destroy(); }
};

const Engine::Registration<Bootstrap> BOOTSTRAP("LmCore.Bootstrap");
const Engine::Registration<DesktopApp> DESKTOP_APP("LmCore.DesktopApp");

template <class Service, class... Args>
std::shared_ptr<Service> CreateService(const Args&... args) {
    // The caller's member is set only once Initialise has returned, so nothing that Initialise
    // sets off can reach the new service through that member, and it stays unset if Initialise
    // throws.
    auto service = std::make_shared<Service>();
    service->Initialise(args...);
    return service;
}

/// A service that needs the engine's calls, on an object of its own that outlives scene loads.
template <class Service>
Engine::Ref<Service> CreateHosted(std::string name, const Engine::Ref<Engine::SceneObject>& parent = nullptr) {
    const Engine::Ref<Engine::SceneObject> host = Engine::SceneObject::Create(std::move(name), parent);
    host->KeepAcrossLoads();
    // No Initialise is called here, unlike in CreateService; a caller whose component needs one
    // calls it on the result.
    return host->AddComponent<Service>();
}

/// Skips a service that does not exist. One that fails does not keep the others from saving their state.
template <class Handle, class Operation, class... Args>
void Tell(const Handle& service, Operation operation, Args... args) {
    // A member is empty until its step in Boot has run, and the input for this test can be a
    // shared_ptr or a Ref alike.
    if (service) {
        Engine::Guarded([&] { ((*service).*operation)(args...); });
    }
}

} // namespace

// The strings are the names under which the boot scene's values reach the members. They are
// independent of the C++ names, so renaming a member must leave its string as it is.
void Bootstrap::Describe(Engine::Fields<Bootstrap>& fields) {
    fields.Add("coreUIInterface", &Bootstrap::m_coreUIInterface);
    fields.Add("inputInterface", &Bootstrap::m_inputInterface);
    fields.Add("serverInterface", &Bootstrap::m_serverInterface);
    fields.Add("saveDataInterface", &Bootstrap::m_saveDataInterface);
    fields.Add("marketInterface", &Bootstrap::m_marketInterface);
    fields.Add("ratingInterface", &Bootstrap::m_ratingInterface);
    fields.Add("adsInterface", &Bootstrap::m_adsInterface);
    fields.Add("crossPromotionInterface", &Bootstrap::m_crossPromotionInterface);
    fields.Add("audioInterface", &Bootstrap::m_audioInterface);
    fields.Add("gdprInterface", &Bootstrap::m_gdprInterface);
    fields.Add("gameSettingsInterface", &Bootstrap::m_gameSettingsInterface);
    fields.Add("gameCoreInterface", &Bootstrap::m_gameCoreInterface);
    fields.Add("sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

void Bootstrap::OnCreate() {
    // A second boot object removes itself before it creates any service, so the first set stays in
    // use. The return follows at once because this component must not be touched after DestroyNow.
    if (s_instance) {
        Object().DestroyNow();
        return;
    }
    // Claimed before Boot, so that a boot object created while Boot is running is turned away too.
    s_instance = this;
    Object().KeepAcrossLoads();
    Boot();
}

// A step may use whatever earlier ones left in the members or the facade: the core takes the save
// data and the use stats, the load manager takes the core UI's canvas, analytics asks the server
// for the player ID, and house ads take the server. Moving a step ahead of one it reads from makes
// it work with an empty pointer.
void Bootstrap::Boot() {
    Debugger::Init();
    InitialiseSaveData();
    InitialiseAppMessages();
    InitialiseCore();
    InitialiseGameCore();
    InitialiseServer();
    InitialiseGameSettings();
    InitialiseAnalytics();
    InitialiseConsent();
    m_attributionManager = CreateService<LmAttribution::AttributionManager>();
    InitialiseLocalisation();
    // Created and handed to the facade in InitialiseCore but initialised only here, so the steps
    // in between must not expect it to be set up.
    m_localPushNotification->Initialise();
    InitialiseAds();
    InitialiseCrossPromotion();
    InitialiseMarket();
    InitialiseRating();
    InitialiseAudio();
    InitialiseHaptics();
    // The ads manager was initialised before cross promotion, market, rating, audio and haptics
    // existed; this call tells it that they do now.
    m_adsManager->CoreInitialisationCompleted();
    // The market manager's Initialise has already run, so it cannot count on this handler.
    m_marketManager->SetAnalyticsHandler(m_analyticsHandler.get());
    ActivateSceneObjects();
}

void Bootstrap::InitialiseSaveData() {
    m_saveDataManager = CreateService<SaveDataManager>(m_saveDataInterface);
    m_useStatsManager = CreateService<UseStatsManager>(m_saveDataManager.get());
}

void Bootstrap::InitialiseAppMessages() {
    m_appDelegateLoudspeaker = CreateHosted<AppDelegateLoudspeaker>("AppDelegateLoudspeaker");
    m_appDelegateLoudspeaker->SetReadyForMessages();
    // The engine answers a memory warning without the help of any service, so this can be wired up
    // before most of them exist.
    AppDelegateLoudspeaker::ReceivedMemoryWarning.Subscribe(this, Engine::Resources::ReleaseUnused);
}

void Bootstrap::InitialiseCore() {
    m_deviceSettingsManager = CreateHosted<DeviceSettingsManager>("DeviceSettingsManager", Object().Parent());
    m_coreUI = CreateService<CoreUI>(m_coreUIInterface);
    // Input is optional: without the scene's input interface no controller is created, and the
    // facade receives an empty Ref below.
    if (m_inputInterface) {
        m_inputController = CreateHosted<LmInputController>("LmInputController");
        m_inputController->Initialise(*m_inputInterface);
    }
    m_networkSettingsManager = CreateService<NetworkSettingsManager>(m_coreUIInterface);
    m_idfaManager = CreateService<LmIDFAManager>();
    m_webResourcesManager = CreateService<WebResourcesManager>();
    m_localPushNotification = std::make_shared<LocalPushNotification>();
    // The pointers from get() carry no ownership, so the members have to keep these services alive
    // for as long as the facade is used.
    Vovaduva::InitialiseCoreVovaduva(m_saveDataManager.get(), m_useStatsManager.get(), m_deviceSettingsManager,
                                     m_localPushNotification.get(), m_coreUI.get(), m_networkSettingsManager.get(),
                                     m_webResourcesManager.get(), m_inputController, m_idfaManager.get());
}

void Bootstrap::InitialiseGameCore() {
    const Engine::Ref<Engine::Canvas> canvas = m_coreUI->GetCanvas();
    // A core UI without a canvas gives the load manager null; the test keeps an empty Ref from
    // being dereferenced.
    m_loadManager = CreateService<LmLoadManager>(m_gameCoreInterface, canvas ? &canvas->Object() : nullptr);
    Vovaduva::InitialiseGameCoreVovaduva(m_loadManager.get());
}

void Bootstrap::InitialiseServer() {
    m_clientABTestSystem = CreateService<ClientABTestSystem>(m_serverInterface.Get());
    m_server = CreateService<Server>(m_serverInterface.Get());
    // Comes between the server's Initialise and the creation of the player handler, so the latter
    // starts from whatever state this call leaves behind.
    m_server->TryInitialiseForceABSystem();
    m_playerHandler = CreateService<PlayerHandler>(m_server.get(), *m_clientABTestSystem);
    Vovaduva::InitialiseServerVovaduva(m_server.get(), m_clientABTestSystem.get(), m_playerHandler.get());
}

void Bootstrap::InitialiseGameSettings() {
    m_gameSettingsManager = CreateService<GameSettingsManager>(m_gameSettingsInterface.Get());
    Vovaduva::InitialiseGameSettingsVovaduva(m_gameSettingsManager.get());
}

void Bootstrap::InitialiseAnalytics() {
    m_analyticsHandler = std::make_shared<LmAnalytics::AnalyticsHandler>();
    m_analyticsManager = std::make_shared<LmAnalytics::AnalyticsManager>();
    // Reads the server through the facade, which InitialiseServer has to have filled by now. The
    // handler gets the player ID as it stands at this moment.
    m_analyticsHandler->Initialize(Vovaduva::Server()->GetPlayerID());
    m_analyticsManager->Initialize();
    // Both are initialised before the facade learns of them, so neither Initialize can find the
    // other through it.
    Vovaduva::InitialiseAnalyticsVovaduva(m_analyticsHandler.get(), m_analyticsManager.get());
}

void Bootstrap::InitialiseConsent() {
    m_gdprManager = CreateService<LmGDPR::GDPRManager>(m_gdprInterface.Get());
    Vovaduva::InitialiseGDPRVovaduva(m_gdprManager.get());
}

void Bootstrap::InitialiseLocalisation() {
    m_textManager = CreateService<TextManager>();
    Vovaduva::InitialiseLocalisationVovaduva(m_textManager.get());
}

void Bootstrap::InitialiseAds() {
    m_adsManager = CreateHosted<LmAds::AdsManager>("AdsManager", Object().Parent());
    // Needs the server by reference, and has to exist before the ads manager's Initialise, which
    // takes a pointer to it.
    m_xPromoManager = std::make_shared<LmXPromo::XPromoManager>(*m_server);
    m_adsManager->Initialise(m_adsInterface, m_adsInterface, m_xPromoManager.get());
    Vovaduva::InitialiseAdsVovaduva(m_adsManager);
}

void Bootstrap::InitialiseCrossPromotion() {
    m_crossPromotionManager = CreateService<LmCrossPromotion::CrossPromotionManager>();
    // The display is given the manager, so the manager has to be created first.
    m_crossPromotionDisplay = CreateService<LmCrossPromotion::CrossPromotionDisplay>(m_crossPromotionInterface,
                                                                                     m_crossPromotionManager.get());
    Vovaduva::InitialiseCrossPromotionVovaduva(m_crossPromotionManager.get(), m_crossPromotionDisplay.get());
}

void Bootstrap::InitialiseMarket() {
    m_marketManager = std::make_shared<LmMarket::MarketManager>();
    // Here the facade comes first, so code that runs during the manager's Initialise can already
    // reach the market through it.
    Vovaduva::InitialiseMarketVovaduva(m_marketManager.get());
    m_marketManager->Initialise(m_marketInterface);
}

void Bootstrap::InitialiseRating() {
    m_ratingsManager = CreateService<LmRating::RatingsManager>(m_ratingInterface);
    Vovaduva::InitialiseRatingVovaduva(m_ratingsManager.get());
}

void Bootstrap::InitialiseAudio() {
    m_audioManager = CreateService<AudioManager>(m_audioInterface);
    Vovaduva::InitialiseAudioVovaduva(m_audioManager.get());
}

void Bootstrap::InitialiseHaptics() {
    m_hapticsManager = CreateHosted<HapticsManager>("Haptics", Object().Parent());
    m_hapticsManager->Initialise();
    Vovaduva::InitialiseHapticsVovaduva(m_hapticsManager);
}

void Bootstrap::ActivateSceneObjects() {
    // Follows the order of the scene's list, so an object can rely on those listed before it
    // having been switched on already.
    for (const auto& object : m_sceneExecutionOrder) {
        Engine::SetActive(object, true);
    }
}

void Bootstrap::OnStart() {
    // Both boot pop-ups wait for OnStart, when Boot has finished and the scene's objects are on.
    // Cross promotion gets its try before the subscription.
    Vovaduva::CrossPromotion()->TryShowCrossPromotionBootInterstitial();
    m_marketManager->TryShowBootSubscriptionPopUp();
    AskForStoragePermissionOnce();
}

void Bootstrap::AskForStoragePermissionOnce() {
    // A permission that is already held ends this without setting the mark, so the question can
    // still come in a later run if the permission is gone by then.
    if (Engine::Preferences::GetInt(PERMISSIONS_ASKED) != 0 ||
        m_deviceSettingsManager->Settings().HasStoragePermission()) {
        return;
    }
    // Set before the request, so that a refusal, or an app closed during the question, does not
    // bring it up again: the first run finds 0 and writes 1, and the next one returns at the test
    // above.
    Engine::Preferences::SetInt(PERMISSIONS_ASKED, 1);
    auto& permissions = Engine::Services::Get<Engine::Permissions>();
    if (!permissions.IsGranted(Engine::Permissions::WRITE_EXTERNAL_STORAGE)) {
        permissions.Request(Engine::Permissions::WRITE_EXTERNAL_STORAGE);
    }
}

void Bootstrap::OnUpdate() {
    // The escape key stands for the system's back button here.
    if (Engine::Input::WasKeyPressed(Engine::Key::ESCAPE)) {
        CoreEvents::SendSystemBackPressedEvent();
    }
}

void Bootstrap::OnPause(bool paused) {
    Tell(m_analyticsManager, &LmAnalytics::AnalyticsManager::AppSuspendHasBegun, paused);
    // Guarded because an exception from a listener would otherwise skip the services below, the
    // save data among them.
    Engine::Guarded([paused] { CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused); });
    // Use stats come before the save data they were given at boot, so anything they write there is
    // in place when the save data handles the pause.
    Tell(m_useStatsManager, &UseStatsManager::DoOnApplicationPause, paused);
    Tell(m_attributionManager, &LmAttribution::AttributionManager::DoOnApplicationPause, paused);
    Tell(m_analyticsHandler, &LmAnalytics::AnalyticsHandler::DoOnApplicationPause, paused);
    Tell(m_analyticsManager, &LmAnalytics::AnalyticsManager::DoOnApplicationPause, paused);
    Tell(m_saveDataManager, &SaveDataManager::DoOnApplicationPause, paused);
    Tell(m_adsManager, &LmAds::AdsManager::DoOnApplicationPause, paused);
    Tell(m_gameSettingsManager, &GameSettingsManager::DoOnApplicationPause, paused);
    Tell(m_gdprManager, &LmGDPR::GDPRManager::DoOnApplicationPause, paused);
    Tell(m_server, &Server::DoOnApplicationPause, paused);
    Tell(m_localPushNotification, &LocalPushNotification::DoOnApplicationPause, paused);
    // Comes last, so listeners find the services done with the pause, and an exception here can no
    // longer cost one of them its turn.
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(paused);
}

void Bootstrap::OnQuit() {
    // The quit counts as a suspension for the analytics manager, which gets the same call as for a
    // pause.
    Tell(m_analyticsManager, &LmAnalytics::AnalyticsManager::AppSuspendHasBegun, true);
    Engine::Guarded(CoreEvents::SendHighPriorityOnApplicationQuitEvent);
    // Follows the high-priority listeners, so changes they make to the save data on quitting are
    // there when it handles the quit.
    Tell(m_saveDataManager, &SaveDataManager::DoOnApplicationQuit);
    Tell(m_analyticsHandler, &LmAnalytics::AnalyticsHandler::DoOnApplicationQuit);
    Tell(m_analyticsManager, &LmAnalytics::AnalyticsManager::DoOnApplicationQuit);
    Tell(m_server, &Server::DoOnApplicationQuit);
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}
