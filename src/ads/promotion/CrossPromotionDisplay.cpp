/*
 * Decides whether a cross-promotion ad may appear, and builds it from the delegate's templates. A
 * request looks up a location by name through the manager, asks that location's rules, and hands
 * the location to the new tile, pop-up or banner. Initialise has to run first, because the manager
 * is used without a null check. The pop-up's last showing is kept in saved data, where the
 * cooldown reads it, while the banner on screen is held here so that it can be replaced.
 */
#include "ads/promotion/CrossPromotionDisplay.h"

#include "ads/promotion/CrossPromotionManager.h"
#include "ads/promotion/CrossPromotionWidgets.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/MarketAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/TimeUtils.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "records/settings/AdSettings.h"

namespace LmCrossPromotion {

namespace {

using Engine::Application::IsNetworkReachable;

const Engine::Registration<CrossPromotionInterface> INTERFACE("LmCrossPromotion.Interface.CrossPromotionInterface");

constexpr const char* AMBIENT_ANALYTICS_LOCATION = "demo_loc";
constexpr const char* BOOT_ANALYTICS_LOCATION = "boot";

} // namespace

void CrossPromotionInterface::Describe(Engine::Fields<CrossPromotionInterface>& fields) {
    fields.Add("prefabCrossPromotionAmbient", &CrossPromotionInterface::m_prefabCrossPromotionAmbient)
        .Add("prefabCrossPromotionInterstitial", &CrossPromotionInterface::m_prefabCrossPromotionInterstitial)
        .Add("prefabCrossPromotionBanner", &CrossPromotionInterface::m_prefabCrossPromotionBanner);
}

void CrossPromotionDisplay::Initialise(Engine::Ref<IDelegate> del,
                                       Engine::Ref<CrossPromotionManager> crossPromotionManager) {
    m_delegate = std::move(del);
    m_crossPromotionManager = std::move(crossPromotionManager);

    // Names are read once, here, so a delegate that changes its answer later has no effect until
    // the next Initialise. Templates differ: PrefabFrom asks for them at each use. The call
    // through a member pointer still reaches the delegate's override.
    const auto choose = [this](std::string (IDelegate::*get)() const, std::string_view usual) {
        const std::string name = m_delegate ? std::invoke(get, *m_delegate) : "";
        return name.empty() ? std::string(usual) : name;
    };
    m_crossPromotionInterstitialLocation =
        choose(&IDelegate::GetCrossPromotionInterstitialLocation, CrossPromotionTypes::INTERSTITIAL);
    m_crossPromotionBootInterstitialLocation =
        choose(&IDelegate::GetCrossPromotionBootInterstitialLocation, CrossPromotionTypes::BOOT_INTERS);
    m_crossPromotionBannerLocation = choose(&IDelegate::GetCrossPromotionBannerLocation, CrossPromotionTypes::BANNER);
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(const Engine::Ref<Engine::Transform>& containerTransform) {
    const Prefab prefab = PrefabFrom(&IDelegate::GetPrefabCrossPromotionAmbient);
    // The location is checked before the tile is created, although the other overload checks it
    // again, so that a refusal known in advance leaves no empty tile in the container.
    if (!prefab || !containerTransform ||
        !m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT)) {
        return false;
    }
    const auto tile = prefab->Instantiate<CrossPromotionAmbient>(&containerTransform->Object());
    return tile && TryShowCrossPromotionAmbient(*tile);
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(CrossPromotionAmbient& ambientBehaviour) {
    if (!m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT)) {
        return false;
    }
    ambientBehaviour.Init(Location(CrossPromotionTypes::AMBIENT), AMBIENT_ANALYTICS_LOCATION, {});
    return true;
}

bool CrossPromotionDisplay::TryShowBootPromotionInterstitial(Engine::Action onFinish) {
    if (!PrefabFrom(&IDelegate::GetPrefabCrossPromotionInterstitial)) {
        return false;
    }
    // Buying the removal of ads spares the player the boot pop-up, unless the remote settings
    // grant boot ads even then.
    const bool isSpared = Vovaduva::Market()->HasPurchasedNoAds() && !GlobalSettings()->noAdsGivesBootAds;
    // The exchange has to stay last. Being offline or spared returns before it and keeps the run's
    // one attempt, whereas a refusal by the boot location below has already used it up.
    if (!IsNetworkReachable() || isSpared || std::exchange(m_bootCrossPromoInterstititalRequested, true)) {
        return false;
    }
    const auto boot = Location(m_crossPromotionBootInterstitialLocation);
    if (!boot || !boot->CanShow_BootsBetween()) {
        return false;
    }
    ShowCrossPromotionInterstitial(std::move(onFinish), BOOT_ANALYTICS_LOCATION);
    return true;
}

bool CrossPromotionDisplay::CanShowCrossPromotionInterstitial() {
    const auto location = Location(m_crossPromotionInterstitialLocation);
    // CanShow_AdsBetween comes last because its yes counts as a showing. When the network, the
    // location or CanShow says no, it is not asked.
    return IsNetworkReachable() && location && location->CanShow() && location->CanShow_AdsBetween();
}

void CrossPromotionDisplay::ShowCrossPromotionInterstitial(Engine::Action onFinish,
                                                           const std::string& analitycsLocation) {
    const Prefab prefab = PrefabFrom(&IDelegate::GetPrefabCrossPromotionInterstitial);
    if (const auto popUp = PopUpBase::ShowPopup<CrossPromotionInterstitialPopup>(prefab, std::move(onFinish))) {
        popUp->Init(Location(m_crossPromotionInterstitialLocation), analitycsLocation);
        // Stored only when a pop-up was really created, so a failed attempt starts no cooldown.
        // The boot pop-up passes through here too and starts the same cooldown.
        Vovaduva::Core()->SetLong(BucketCrossPromotion::INTERSTITIAL_SHOWN_TIMESTAMP, TimeUtils::GetEpochTimeSeconds());
    }
}

void CrossPromotionDisplay::OtherInsterstitialShown() {
    if (const auto location = Location(m_crossPromotionInterstitialLocation)) {
        location->IncreaseAdsBetweenCounter();
    }
}

bool CrossPromotionDisplay::IsCrossPromotionCoolingDown() const {
    const auto location = Location(m_crossPromotionInterstitialLocation);
    const std::int64_t shownAt = Vovaduva::Core()->GetLong(BucketCrossPromotion::INTERSTITIAL_SHOWN_TIMESTAMP);
    // The parameter is in milliseconds and the clock in seconds. With 90000 and a showing at
    // second 1000, second 1090 is still cooling down (90 >= 90) and 1091 is not. If the device
    // clock is set back before the stored time, the elapsed time is negative and the cooldown
    // holds.
    return location && location->GetIntParam(CrossPromotionLocation::EXTRAPARAM_COOLDOWN) / 1000 >=
                           Engine::SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), shownAt);
}

bool CrossPromotionDisplay::CanShowCrossPromotionBanner() {
    const auto location = Location(m_crossPromotionBannerLocation);
    // These refusals leave the counter alone; only a no from the location's rules advances it
    // below.
    if (!IsNetworkReachable() || Vovaduva::Market()->HasPurchasedNoAds() || !location) {
        return false;
    }
    if (location->CanShow() && location->CanShow_AdsBetween()) {
        return true;
    }
    location->IncreaseAdsBetweenCounter();
    return false;
}

void CrossPromotionDisplay::ShowCrossPromotionBanner(Engine::Action callback, Engine::Action failCallback) {
    // Done before anything can fail, so the old banner goes even when no new one can be made. It
    // also empties the member, which keeps the Init below from reaching the old banner.
    BannerDestroy();
    const Prefab prefab = PrefabFrom(&IDelegate::GetPrefabCrossPromotionBanner);
    const Engine::Ref<Engine::Canvas> canvas = Vovaduva::Core()->GetCanvas();
    // Without a template or a canvas, neither callback runs.
    if (prefab && canvas) {
        m_crossPromotionBanner = prefab->Instantiate<CrossPromotionBanner>(&canvas->Object());
    }
    if (m_crossPromotionBanner) {
        m_crossPromotionBanner->Init(Location(m_crossPromotionBannerLocation), std::move(callback),
                                     std::move(failCallback));
    }
}

void CrossPromotionDisplay::BannerDestroy() {
    // The member is emptied before the object is destroyed, so a repeated call finds nothing to
    // do.
    if (const auto banner = std::exchange(m_crossPromotionBanner, nullptr)) {
        banner->Object().Destroy();
    }
}

Engine::Ref<CrossPromotionLocation> CrossPromotionDisplay::Location(std::string_view name) const {
    // The result can be null for a name without settings, so callers test it before use.
    return m_crossPromotionManager->GetLocationSettings(name);
}

CrossPromotionDisplay::Prefab CrossPromotionDisplay::PrefabFrom(Prefab (IDelegate::*get)() const) const {
    return m_delegate ? std::invoke(get, *m_delegate) : nullptr;
}

} // namespace LmCrossPromotion
