/*
 * Hands requests for cross-promotion to the display object and returns its answer unchanged. The
 * display is used without a test, so it has to exist whenever one of these methods is called.
 */
#pragma once

#include "ads/promotion/CrossPromotionDisplay.h"
#include "core/facade/Vovaduva.h"

/// Ads for our other games inside this one's screens. Each operation answers whether something was set up.
class Vovaduva::CrossPromotionAccess : public Engine::Tracked {
public:
    CrossPromotionAccess(Engine::Ref<LmCrossPromotion::CrossPromotionManager> crossPromotionManager,
                         Engine::Ref<LmCrossPromotion::CrossPromotionDisplay> crossPromotionDisplay)
        : m_crossPromotionManager(std::move(crossPromotionManager)),
          m_crossPromotionDisplay(std::move(crossPromotionDisplay)) {}

    bool TryShowCrossPromotionAmbient(const Engine::Ref<Engine::Transform>& containerTransform) {
        return m_crossPromotionDisplay->TryShowCrossPromotionAmbient(containerTransform);
    }
    // Takes the ambient by reference, so the caller must already have one; the overload above
    // needs only a transform to contain it.
    bool TryShowCrossPromotionAmbient(LmCrossPromotion::CrossPromotionAmbient& ambientBehaviour) {
        return m_crossPromotionDisplay->TryShowCrossPromotionAmbient(ambientBehaviour);
    }
    bool TryShowCrossPromotionBootInterstitial() {
        // Callers can't supply the argument that is null here, so the returned bool is all they
        // learn from this call.
        return m_crossPromotionDisplay->TryShowBootPromotionInterstitial(nullptr);
    }

private:
    Engine::Ref<LmCrossPromotion::CrossPromotionManager> m_crossPromotionManager;
    Engine::Ref<LmCrossPromotion::CrossPromotionDisplay> m_crossPromotionDisplay;
};
