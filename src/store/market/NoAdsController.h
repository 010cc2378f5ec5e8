#pragma once

#include "engine/scene/Component.h"

namespace LmMarket {

/// Keeps its object switched on either while the player owns the no-ads product or while they do not.
class NoAdsSwitch : public Engine::Component {
protected:
    virtual bool IsOnWhenOwned() const = 0;

private:
    void OnStart() final;
    void Apply();
};

/// Shows its object until no-ads is owned or, with `enableOnPurchase`, from then on.
class NoAdsController final : public NoAdsSwitch {
public:
    static void Describe(Engine::Fields<NoAdsController>& fields);

private:
    bool IsOnWhenOwned() const override { return m_enableOnPurchase; }

    bool m_enableOnPurchase = false;
};

} // namespace LmMarket
