#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RunStatic.h"

#include <vector>

/// Where services and game code find each other: one access object for each area, as in
/// `Vovaduva::Core()->GetInt(key)`. Include the area's own header, such as "core/facade/CoreAccess.h". An area is empty
/// until its boot step has run.
class Vovaduva {
public:
    class AdsAccess;
    class AnalyticsAccess;
    class AudioAccess;
    class CoreAccess;
    class CrossPromotionAccess;
    class GDPRAccess;
    class GameCoreAccess;
    class GameSettingsAccess;
    class HapticsAccess;
    class LocalisationAccess;
    class MarketAccess;
    class RatingAccess;
    class ServerAccess;

    // Inside an access class these names hide the classes of the same name: write ::GameSettings and ::Server there.
    static const Engine::Ref<AdsAccess>& Ads() { return s_area<AdsAccess>; }
    static const Engine::Ref<AnalyticsAccess>& Analytics() { return s_area<AnalyticsAccess>; }
    static const Engine::Ref<AudioAccess>& Audio() { return s_area<AudioAccess>; }
    static const Engine::Ref<CoreAccess>& Core() { return s_area<CoreAccess>; }
    static const Engine::Ref<CrossPromotionAccess>& CrossPromotion() { return s_area<CrossPromotionAccess>; }
    static const Engine::Ref<GDPRAccess>& GDPR() { return s_area<GDPRAccess>; }
    static const Engine::Ref<GameCoreAccess>& GameCore() { return s_area<GameCoreAccess>; }
    static const Engine::Ref<GameSettingsAccess>& GameSettings() { return s_area<GameSettingsAccess>; }
    static const Engine::Ref<HapticsAccess>& Haptics() { return s_area<HapticsAccess>; }
    static const Engine::Ref<LocalisationAccess>& Localisation() { return s_area<LocalisationAccess>; }
    static const Engine::Ref<MarketAccess>& Market() { return s_area<MarketAccess>; }
    static const Engine::Ref<RatingAccess>& Rating() { return s_area<RatingAccess>; }
    static const Engine::Ref<ServerAccess>& Server() { return s_area<ServerAccess>; }

    // For the boot. Each takes what the constructor of its access class takes, and only its first call counts.
    static void InitialiseAdsVovaduva(auto... services) { SetOnce<AdsAccess>(services...); }
    static void InitialiseAnalyticsVovaduva(auto... services) { SetOnce<AnalyticsAccess>(services...); }
    static void InitialiseAudioVovaduva(auto... services) { SetOnce<AudioAccess>(services...); }
    static void InitialiseCoreVovaduva(auto... services) { SetOnce<CoreAccess>(services...); }
    static void InitialiseCrossPromotionVovaduva(auto... services) { SetOnce<CrossPromotionAccess>(services...); }
    static void InitialiseGDPRVovaduva(auto... services) { SetOnce<GDPRAccess>(services...); }
    static void InitialiseGameCoreVovaduva(auto... services) { SetOnce<GameCoreAccess>(services...); }
    static void InitialiseGameSettingsVovaduva(auto... services) { SetOnce<GameSettingsAccess>(services...); }
    static void InitialiseHapticsVovaduva(auto... services) { SetOnce<HapticsAccess>(services...); }
    static void InitialiseLocalisationVovaduva(auto... services) { SetOnce<LocalisationAccess>(services...); }
    static void InitialiseMarketVovaduva(auto... services) { SetOnce<MarketAccess>(services...); }
    static void InitialiseRatingVovaduva(auto... services) { SetOnce<RatingAccess>(services...); }
    static void InitialiseServerVovaduva(auto... services) { SetOnce<ServerAccess>(services...); }

private:
    template <class Access, class... Services>
    static void SetOnce(const Services&... services) {
        if (!s_area<Access>) {
            const auto access = std::make_shared<Access>(services...);
            s_accessObjects->push_back(access);
            s_area<Access> = access.get();
        }
    }

    template <class Access>
    static inline Engine::Ref<Access> s_area;
    static inline Engine::RunStatic<std::vector<std::shared_ptr<Engine::Tracked>>> s_accessObjects;
};
