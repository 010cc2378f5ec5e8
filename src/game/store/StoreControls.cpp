/*
 * Registers the store's small scene components and runs the publisher's button. On start the
 * button takes its links from the game settings: without a page to open it switches its own object
 * off, and otherwise it requests the banner picture if one is named. A press is reported to
 * analytics before the page is opened.
 */
#include "game/store/StoreControls.h"

#include "analytics/named/Events.h"
#include "core/facade/Lumora.h"
#include "core/web/ContentAddress.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"
#include "records/settings/GameSettings.h"

namespace {

const Engine::Registration<PurchasedNoAdsControlsActive> NO_ADS_CONTROLS("PurchasedNoAdsControlsActive");
const Engine::Registration<PublishButton> PUBLISH_BUTTON("PublishButton");
const Engine::Registration<NoIAPS> NO_IAPS("NoIAPS");

} // namespace

void PurchasedNoAdsControlsActive::Describe(Engine::Fields<PurchasedNoAdsControlsActive>& fields) {
    fields.Add("noAdsWillTurnOff", &PurchasedNoAdsControlsActive::m_noAdsWillTurnOff);
}

void PublishButton::Describe(Engine::Fields<PublishButton>& fields) {
    fields.Add("banner", &PublishButton::m_banner).Operation("OnPublishPressed", &PublishButton::OnPublishPressed);
}

void PublishButton::OnStart() {
    const auto links = Lumora::GetGameSettings()->links;
    // An empty link counts as a missing one. A missing banner address does not hide the button,
    // which then keeps the picture it already has.
    if (!links || links->publishingLink.empty()) {
        Object().SetActive(false);
    } else if (!links->publishingBannerURI.empty()) {
        const auto show = [this](const WebImage::ServerImage& image) { m_banner->SetTexture(image.texture); };
        ImageRequest(ContentAddress(links->publishingBannerURI), Engine::Bind(this, show), nullptr, nullptr,
                     "PublishingBanner");
    }
}

void PublishButton::OnPublishPressed() {
    Lumora::SendEvent(LmAnalytics::Events::SETTINGS_PUBLISH_PRESSED);
    // The settings are read again at each press, so the links have to be checked again too. The
    // event above is sent either way.
    if (const auto links = Lumora::GetGameSettings()->links) {
        Engine::Application::OpenUrl(links->publishingLink);
    }
}
