#pragma once

#include "engine/scene/Template.h"

namespace LmCrossPromotion {

class CrossPromotionAmbient;
class CrossPromotionBanner;
class CrossPromotionLocation;
class CrossPromotionManager;

/// Puts cross-promotion ads on screen: the ambient tile, the pop-up and the banner. A missing template or location
/// makes an operation answer false or do nothing.
class CrossPromotionDisplay : public Engine::Tracked {
public:
    using Prefab = Engine::Asset<Engine::Template>;

    /// Its implementer is also an Engine::Tracked.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual Prefab GetPrefabCrossPromotionAmbient() const = 0;
        virtual Prefab GetPrefabCrossPromotionInterstitial() const = 0;
        virtual Prefab GetPrefabCrossPromotionBanner() const = 0;

        // An empty name keeps the usual location.
        virtual std::string GetCrossPromotionInterstitialLocation() const { return {}; }
        virtual std::string GetCrossPromotionBootInterstitialLocation() const { return {}; }
        virtual std::string GetCrossPromotionBannerLocation() const { return {}; }
    };

    void Initialise(Engine::Ref<IDelegate> del, Engine::Ref<CrossPromotionManager> crossPromotionManager);

    /// Creates a tile inside the container.
    bool TryShowCrossPromotionAmbient(const Engine::Ref<Engine::Transform>& containerTransform);

    /// Gives an existing tile its location.
    bool TryShowCrossPromotionAmbient(CrossPromotionAmbient& ambientBehaviour);

    /// Considers the pop-up once in a run. The boot location's rule decides, and the interstitial location's ad shows.
    bool TryShowBootPromotionInterstitial(Engine::Action onFinish);

    /// A yes counts as a showing.
    bool CanShowCrossPromotionInterstitial();
    void ShowCrossPromotionInterstitial(Engine::Action onFinish, const std::string& analitycsLocation);
    void OtherInsterstitialShown();
    bool IsCrossPromotionCoolingDown() const;

    /// A yes counts as a showing, and a no from the location's rules as another banner shown in its place.
    bool CanShowCrossPromotionBanner();

    /// Replaces the banner on screen, whose callbacks are dropped.
    void ShowCrossPromotionBanner(Engine::Action callback, Engine::Action failCallback);
    void BannerDestroy();

private:
    Engine::Ref<CrossPromotionLocation> Location(std::string_view name) const;
    Prefab PrefabFrom(Prefab (IDelegate::*get)() const) const;

    Engine::Ref<IDelegate> m_delegate;
    Engine::Ref<CrossPromotionManager> m_crossPromotionManager;
    std::string m_crossPromotionInterstitialLocation;
    std::string m_crossPromotionBootInterstitialLocation;
    std::string m_crossPromotionBannerLocation;
    bool m_bootCrossPromoInterstititalRequested = false;
    Engine::Ref<CrossPromotionBanner> m_crossPromotionBanner;
};

/// The scene's choice of templates for cross-promotion.
class CrossPromotionInterface final : public Engine::Component, public CrossPromotionDisplay::IDelegate {
public:
    using Prefab = CrossPromotionDisplay::Prefab;

    static void Describe(Engine::Fields<CrossPromotionInterface>& fields);

    Prefab GetPrefabCrossPromotionAmbient() const override { return m_prefabCrossPromotionAmbient; }
    Prefab GetPrefabCrossPromotionInterstitial() const override { return m_prefabCrossPromotionInterstitial; }
    Prefab GetPrefabCrossPromotionBanner() const override { return m_prefabCrossPromotionBanner; }

private:
    Prefab m_prefabCrossPromotionAmbient;
    Prefab m_prefabCrossPromotionInterstitial;
    Prefab m_prefabCrossPromotionBanner;
};

} // namespace LmCrossPromotion
