#pragma once

#include "engine/scene/Component.h"

class AppDelegateLoudspeaker;
class AudioInterface;
class AudioManager;
class ClientABTestSystem;
class CoreInputInterface;
class CoreUI;
class CoreUIInterface;
class DeviceSettingsManager;
class GameCoreInterface;
class GameSettingsInterface;
class GameSettingsManager;
class HapticsManager;
class LmIDFAManager;
class LmInputController;
class LmLoadManager;
class LocalPushNotification;
class NetworkSettingsManager;
class PlayerHandler;
class SaveDataInterface;
class SaveDataManager;
class Server;
class ServerInterface;
class TextManager;
class UseStatsManager;
class WebResourcesManager;

namespace LmAds {
class AdsInterface;
class AdsManager;
} // namespace LmAds

namespace LmCrossPromotion {
class CrossPromotionDisplay;
class CrossPromotionInterface;
class CrossPromotionManager;
} // namespace LmCrossPromotion

namespace LmXPromo {
class XPromoManager;
}

namespace LmMarket {
class MarketInterface;
class MarketManager;
} // namespace LmMarket

namespace LmRating {
class RatingInterface;
class RatingsManager;
} // namespace LmRating

namespace LmAnalytics {
class AnalyticsHandler;
class AnalyticsManager;
} // namespace LmAnalytics

namespace LmAttribution {
class AttributionManager;
}

namespace LmGDPR {
class GDPRInterface;
class GDPRManager;
} // namespace LmGDPR

/// The boot object. It creates every service in a fixed order, hands each to the facade, switches the game's objects
/// on, and passes pauses and the quit on to the services. A service must not use one that is created after it while it
/// initialises. Nothing is torn down before the run ends.
class Bootstrap final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Bootstrap>& fields);

    /// For debugging and tests; the game reaches house ads through the ad systems.
    LmXPromo::XPromoManager& GetXPromoManager() const { return *m_xPromoManager; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Boot();
    void InitialiseSaveData();
    void InitialiseAppMessages();
    void InitialiseCore();
    void InitialiseGameCore();
    void InitialiseServer();
    void InitialiseGameSettings();
    void InitialiseAnalytics();
    void InitialiseConsent();
    void InitialiseLocalisation();
    void InitialiseAds();
    void InitialiseCrossPromotion();
    void InitialiseMarket();
    void InitialiseRating();
    void InitialiseAudio();
    void InitialiseHaptics();
    void ActivateSceneObjects();
    void AskForStoragePermissionOnce();

    static inline Engine::Ref<Bootstrap> s_instance;

    // What the boot scene supplies.
    Engine::Ref<CoreUIInterface> m_coreUIInterface;
    Engine::Ref<CoreInputInterface> m_inputInterface;
    Engine::Ref<ServerInterface> m_serverInterface;
    Engine::Ref<SaveDataInterface> m_saveDataInterface;
    Engine::Ref<LmMarket::MarketInterface> m_marketInterface;
    Engine::Ref<LmRating::RatingInterface> m_ratingInterface;
    Engine::Ref<LmAds::AdsInterface> m_adsInterface;
    Engine::Ref<LmCrossPromotion::CrossPromotionInterface> m_crossPromotionInterface;
    Engine::Ref<AudioInterface> m_audioInterface;
    Engine::Ref<LmGDPR::GDPRInterface> m_gdprInterface;
    Engine::Ref<GameSettingsInterface> m_gameSettingsInterface;
    Engine::Ref<GameCoreInterface> m_gameCoreInterface;
    std::vector<Engine::Ref<Engine::SceneObject>> m_sceneExecutionOrder;

    // The services in boot order, so that each is released before those it stands on. The scene owns the components.
    std::shared_ptr<SaveDataManager> m_saveDataManager;
    std::shared_ptr<UseStatsManager> m_useStatsManager;
    Engine::Ref<AppDelegateLoudspeaker> m_appDelegateLoudspeaker;
    Engine::Ref<DeviceSettingsManager> m_deviceSettingsManager;
    std::shared_ptr<CoreUI> m_coreUI;
    Engine::Ref<LmInputController> m_inputController;
    std::shared_ptr<NetworkSettingsManager> m_networkSettingsManager;
    std::shared_ptr<LmIDFAManager> m_idfaManager;
    std::shared_ptr<WebResourcesManager> m_webResourcesManager;
    std::shared_ptr<LocalPushNotification> m_localPushNotification;
    std::shared_ptr<LmLoadManager> m_loadManager;
    std::shared_ptr<ClientABTestSystem> m_clientABTestSystem;
    std::shared_ptr<Server> m_server;
    std::shared_ptr<PlayerHandler> m_playerHandler;
    std::shared_ptr<GameSettingsManager> m_gameSettingsManager;
    std::shared_ptr<LmAnalytics::AnalyticsHandler> m_analyticsHandler;
    std::shared_ptr<LmAnalytics::AnalyticsManager> m_analyticsManager;
    std::shared_ptr<LmGDPR::GDPRManager> m_gdprManager;
    std::shared_ptr<LmAttribution::AttributionManager> m_attributionManager;
    std::shared_ptr<TextManager> m_textManager;
    Engine::Ref<LmAds::AdsManager> m_adsManager;
    std::shared_ptr<LmXPromo::XPromoManager> m_xPromoManager;
    std::shared_ptr<LmCrossPromotion::CrossPromotionManager> m_crossPromotionManager;
    std::shared_ptr<LmCrossPromotion::CrossPromotionDisplay> m_crossPromotionDisplay;
    std::shared_ptr<LmMarket::MarketManager> m_marketManager;
    std::shared_ptr<LmRating::RatingsManager> m_ratingsManager;
    std::shared_ptr<AudioManager> m_audioManager;
    Engine::Ref<HapticsManager> m_hapticsManager;
};
