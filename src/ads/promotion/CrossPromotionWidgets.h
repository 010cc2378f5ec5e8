#pragma once

#include "ads/promotion/CrossPromotion.h"
#include "core/ui/PopUpBase.h"

namespace Engine {
class Text;
}

// The three placements. Each has a CrossPromotion on its own object to do the playing.
namespace LmCrossPromotion {

/// A tile inside a screen that plays its location's ads in turn, from its start and whenever it is switched on again.
class CrossPromotionAmbient final : public Engine::Component {
public:
    /// Operations: PressedButton.
    static void Describe(Engine::Fields<CrossPromotionAmbient>& fields);

    void Init(Engine::Ref<CrossPromotionLocation> crossPromoLocation, std::string analyticsLocation,
              CrossPromotion::VisualDependencies dependencies);

    /// Plays if the location's rules allow it. A tile that they turn down the first time stays hidden for good.
    void Init();
    void PressedButton();

private:
    void OnEnable() override;
    void OnStart() override;

    bool CanPlay();

    Engine::Ref<CrossPromotion> m_crossPromotion;
    Engine::Ref<CrossPromotionLocation> m_crossPromoLocation;
    std::string m_analyticsLocation;
    CrossPromotion::VisualDependencies m_visualDependencies;
    bool m_started = false;
};

/// A banner that plays one ad, reports through one of its two callbacks and goes.
class CrossPromotionBanner final : public BaseBehaviour {
public:
    /// Operations: PressedButton.
    static void Describe(Engine::Fields<CrossPromotionBanner>& fields);

    void Init(Engine::Ref<CrossPromotionLocation> crossPromotionLocation, Engine::Action callback,
              Engine::Action failCallback);
    void PressedButton();
    void PlayedCallback() { Finish(m_playedCallback); }
    void FailCallback() { Finish(m_failCallback); }

private:
    void OnStart() override;
    void Finish(Engine::Action& callback);

    Engine::Ref<CrossPromotion> m_crossPromotion;
    Engine::Action m_playedCallback;
    Engine::Action m_failCallback;
};

/// A pop-up with one ad, whose close button follows a countdown. It closes by itself when it has nothing to show, and
/// its going counts as an interstitial for the other ads' cool-downs.
class CrossPromotionInterstitialPopup final : public PopUpBase {
public:
    static void Describe(Engine::Fields<CrossPromotionInterstitialPopup>& fields);

    /// The location may be empty.
    CrossPromotionInterstitialPopup& Init(const Engine::Ref<CrossPromotionLocation>& crossPromotionLocation,
                                          std::string analitycsLocation);
    void PressedAdd();
    void PressedX();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ConfigureCloseButton(const Engine::Ref<CrossPromotionLocation>& location);
    void SetCloseButtonTimer(float seconds);
    void ShowCloseButtonTimer(bool showTimer);
    void SendLumoraInterstialEvent(std::string_view eventName) const;

    Engine::Ref<Engine::Text> m_closeButtonTimerText;
    Engine::Ref<Engine::SceneObject> m_closeButtonIconObject;
    Engine::Ref<Engine::SceneObject> m_closeButtonTimerObject;

    Engine::Ref<CrossPromotion> m_crossPromotion;
    std::string m_analyticsLocation;
    std::string m_locationName;
    float m_closeButtonTimer = 0;
};

} // namespace LmCrossPromotion
