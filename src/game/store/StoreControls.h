#pragma once

#include "core/behaviours/BaseBehaviour.h"
#include "store/market/NoAdsController.h"

namespace Engine {
class RawImage;
}

/// Shows its object once no-ads is owned or, with `noAdsWillTurnOff`, until then.
class PurchasedNoAdsControlsActive final : public LmMarket::NoAdsSwitch {
public:
    static void Describe(Engine::Fields<PurchasedNoAdsControlsActive>& fields);

private:
    bool IsOnWhenOwned() const override { return !m_noAdsWillTurnOff; }

    bool m_noAdsWillTurnOff = false;
};

/// A banner that opens the publisher's page. It hides when the settings name none.
class PublishButton final : public BaseBehaviour {
public:
    static void Describe(Engine::Fields<PublishButton>& fields);

    void OnPublishPressed();

private:
    void OnStart() override;

    Engine::Ref<Engine::RawImage> m_banner;
};

/// Marks what a build without a store would leave out.
class NoIAPS final : public Engine::Component {};
