/*
 * Runs each ad type's slot through one cycle: an ad is drawn from the server's plan, its stage
 * files are cached, a display is prepared, the ad is shown, and another is drawn. A new plan and
 * new game settings both lead to SelectNextAds, which fills just the slots without a chosen ad.
 * Cache answers come back by creative name, and a load failure drops the ad and draws again.
 * Answers may come inside the call that asks, so a slot is updated before its request goes out. A
 * shown ad stays chosen until ClearPreviousAd lets go of it.
 */
#include "ads/house/campaigns/XPromoManager.h"

#include "ads/house/display/DisplayDriverManager.h"
#include "analytics/schema/AdSchemas.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/save/Buckets.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "engine/runtime/Application.h"
#include "records/settings/GameSettings.h"
#include "server/Server.h"
#include "server/ServerEvents.h"

#include <fmt/format.h>

namespace LmXPromo {

namespace {

constexpr const char* FRAMEWORK_VERSION = "4.7.2";

// The codes of a failed show.
constexpr int DISPLAY_FAILED = 0;
constexpr int NOTHING_LOADED = 1;
constexpr int NO_FILL_NOT_ALLOWED = 2;

std::string_view NameOf(AdType type) {
    constexpr std::array NAMES = {"INTERSTITIAL", "REWARD", "BANNER", "BIG_BANNER"};
    return NAMES.at(static_cast<std::size_t>(type));
}

/// Null when the remote settings have no such block.
std::shared_ptr<XPromoSettings> Settings() {
    return Vovaduva::GameSettings()->GetGameSettings()->xPromoSettings;
}

void SendAdShowFailedEvent(AdType type, const std::string& message, int code) {
    if (type == AdType::INTERSTITIAL) {
        XPromoEvents::SendOnInterstitialAdShowFailedEvent(message);
    } else {
        XPromoEvents::SendOnRewardAdShowFailedEvent(code, message);
    }
}

void SendAdEvent(AdType type, void (*forInterstitial)(), void (*forReward)()) {
    (type == AdType::INTERSTITIAL ? forInterstitial : forReward)();
}

// Ordered campaigns go in before weighted ones, so they come first in a group that has both. A
// group comes into being with its first campaign, so none is empty, which XPromoAd and the front()
// call in InitializeXPromoAds rely on.
Engine::OrderedMap<std::string, XPromoAd::Campaigns> GroupCampaigns(const XPromoStruct& plan) {
    Engine::OrderedMap<std::string, XPromoAd::Campaigns> groups;
    for (const auto* campaigns : {&plan.orderedCampaigns, &plan.weightedCampaigns}) {
        for (const auto& campaign : *campaigns) {
            if (campaign) {
                groups[campaign->campaignID].push_back(campaign);
            }
        }
    }
    return groups;
}

} // namespace

XPromoManager::XPromoManager(const Server& server) {
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &XPromoManager::UpdateAdSettings);
    if (server.GetAuthPlayer().authPlayerId.empty()) {
        ServerEvents::NewPlayer.Subscribe(this, [this](const auto&) { RequestXPromoFromServer(); });
    } else {
        RequestXPromoFromServer();
    }
}

void XPromoManager::ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                                       Engine::Action adShowCalledCallback) {
    ShowFullScreenAd(AdType::INTERSTITIAL, adUniqueId, providerNoFill, adShowCalledCallback);
}

void XPromoManager::ShowRewardAd(const std::string& adUniqueId, bool providerNoFill,
                                 Engine::Action adShowCalledCallback) {
    ShowFullScreenAd(AdType::REWARD, adUniqueId, providerNoFill, adShowCalledCallback);
}

bool XPromoManager::SimulationMode() const {
    const auto settings = Settings();
    return settings && settings->simulationMode;
}

int XPromoManager::GetImpressionsCount() const {
    return Vovaduva::Core()->GetInt(BucketXPromo::IMPRESSIONS_COUNT);
}

bool XPromoManager::CanDisplayAd(AdType type, float providerBid) const {
    const Slot& slot = SlotOf(type);
    if (!slot.selectedAd) {
        return false;
    }
    // Without an ordered ad, Choose scales its draw to the testing sum and so finds an ad even at
    // low odds; the odds are applied here instead. With probabilities 0.1 and 0.2, a draw of 0.25
    // passes and 0.6 refuses. Each call draws afresh, so answers can differ.
    if (slot.selectedAd->IsTesting() && !CampaignChoice::AvailableOrderedAdExists(slot.ads) &&
        CampaignChoice::GetTestingAdsProbabilitiesSum(slot.ads) < CampaignChoice::UniformDraw()) {
        return false;
    }
    // A chosen ad has a current campaign: Choose and ForceAdSelection take no other, and the
    // campaign moves on just after the ad has left the slot. Equal bids go to the house ad.
    const XPromoCampaign& campaign = *slot.selectedAd->Campaign();
    return campaign.minLtv <= GetCurrentLtv() && providerBid <= campaign.bid;
}

// Bypasses the draw and the device check. An unknown id changes nothing; an ad that has to give
// way has its campaign counted as shown.
void XPromoManager::ForceAdSelection(const std::string& campaignID) {
    for (Slot& slot : m_slots) {
        const auto found = std::ranges::find_if(
            slot.ads, [&](const auto& ad) { return ad->Campaign() && ad->Campaign()->campaignID == campaignID; });
        if (found == slot.ads.end()) {
            continue;
        }
        // A copy, not a reference: caching can answer inside the call and drop the ad from the list.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        if (const std::shared_ptr<XPromoAd> ad = *found; ad != slot.selectedAd) {
            ClearPreviousAd(ad->GetAdType());
            slot.selectedAd = ad;
            CacheAd(ad);
        }
        return;
    }
}

Json::Table XPromoManager::GenerateHashTable() const {
    Json::Table lists;
    Json::Table selected;
    for (const AdType type : AD_TYPES) {
        const Slot& slot = SlotOf(type);
        Json::Table list;
        for (std::size_t i = 0; i < slot.ads.size(); ++i) {
            list[fmt::format("{}. {}", i, slot.ads[i]->Creative().name)] = slot.ads[i]->GenerateHashTable();
        }
        lists[fmt::format("{} ({})", NameOf(type), slot.ads.size())] = list;
        if (const auto& ad = slot.selectedAd) {
            selected[fmt::format("{} - {}", NameOf(type), ad->Creative().name)] = ad->GenerateHashTable();
        } else {
            selected[std::string(NameOf(type))] = "none";
        }
    }
    return {{"ads priority list", lists},
            {"selected ads", selected},
            {"ltv", Json::Table{{"lifetime", m_lifetimeLtv}, {"since boost", 0.0f}, {"total", GetCurrentLtv()}}},
            {"playCount", Json::Table{{"play Count", GetImpressionsCount()}}}};
}

void XPromoManager::RequestXPromoFromServer() {
    m_server.GetXPromo(FRAMEWORK_VERSION);
}

void XPromoManager::GetXPromoFromServerSuccess(const ResponseObjectHandler& handler) {
    CheckDeviceRequirements();
    InitializeXPromoAds(handler.GetHelperObject<XPromoStruct>().get(), handler.GetHits<XPromoCreative>());
    SelectNextAds();
}

void XPromoManager::InitializeXPromoAds(const XPromoStruct* plan,
                                        const std::vector<std::shared_ptr<XPromoCreative>>& creatives) {
    for (Slot& slot : m_slots) {
        // Chosen ads are left in their slots, so one from the earlier plan can still be shown
        // after its list is gone. A null plan leaves the lists empty and the LTV as it was.
        slot.ads.clear();
    }
    if (!plan) {
        return;
    }
    m_lifetimeLtv = plan->currentLtv;

    std::map<std::string, std::shared_ptr<XPromoCreative>> creativesById;
    for (const auto& creative : creatives) {
        // A creative listed twice ends the whole import, with the lists already emptied but the
        // new LTV kept.
        if (!creativesById.emplace(creative->objectID, creative).second) {
            Engine::Log::Warning("The house-ad plan lists the creative {} twice", creative->objectID);
            return;
        }
    }
    for (const auto& [campaignID, campaigns] : GroupCampaigns(*plan)) {
        // The group's first campaign names the creative for all of them; a group whose creative
        // was not sent is left out.
        if (const auto creative = creativesById.find(campaigns.front()->creativeID); creative != creativesById.end()) {
            const auto ad = std::make_shared<XPromoAd>(creative->second, campaigns);
            SlotOf(ad->GetAdType()).ads.push_back(ad);
        }
    }
}

void XPromoManager::UpdateAdSettings() {
    // The reset time goes in before the draw, which reads it through GetProbability. Without
    // settings the last value stays.
    if (const auto settings = Settings()) {
        *XPromoAd::s_campaignIndexResetTime = settings->testingAdsResetTime;
    }
    CheckDeviceRequirements();
    SelectNextAds();
}

void XPromoManager::CheckDeviceRequirements() {
    const auto settings = Settings();
    // Missing settings set no limit. With a systemMemorySize of 2048, a device of 1536 megabytes
    // draws no ads, and an ad already prepared doesn't count as ready either.
    m_isDeviceSupported =
        !settings || Engine::Services::Get<Engine::Device>().Facts().memoryMegabytes >= settings->systemMemorySize;
}

bool XPromoManager::IsNoFillAllowed(AdType type) {
    const auto settings = Settings();
    return settings && (type == AdType::REWARD ? settings->rewardNoFillAllowed : settings->interstitialNoFillAllowed);
}

void XPromoManager::SelectNextAds() {
    for (const AdType type : AD_TYPES) {
        SelectNextAd(type);
    }
}

void XPromoManager::SelectNextAd(AdType type) {
    Slot& slot = SlotOf(type);
    // A slot keeps its ad until ClearPreviousAd empties it, so new settings or a new plan don't
    // disturb an ad that is being cached or shown.
    if (!m_isDeviceSupported || slot.selectedAd) {
        return;
    }
    if (const auto ad = CampaignChoice::Choose(slot.ads)) {
        slot.selectedAd = ad;
        CacheAd(ad);
    }
}

void XPromoManager::CacheAd(const std::shared_ptr<XPromoAd>& ad) {
    const XPromoCreative& creative = ad->Creative();
    // A creative without stages would count as fully cached, since all_of is true for an empty
    // list, and a null stage would be dereferenced.
    if (creative.stages.empty() || std::ranges::count(creative.stages, nullptr) > 0) {
        AdLoadFailed(ad);
        return;
    }
    // An answer can come inside the call, and drop the ad.
    for (const auto& stage : creative.stages) {
        if (SlotOf(ad->GetAdType()).selectedAd == ad) {
            Vovaduva::Core()->CacheResource(stage->url, creative.name, this);
        }
    }
}

void XPromoManager::GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) {
    for (const Slot& slot : m_slots) {
        // The ad on screen has its files: the answer is for another one of the same name.
        const std::shared_ptr<XPromoAd> ad = slot.selectedAd;
        if (!ad || ad == m_displayedAd || ad->Creative().name != resourceId) {
            continue;
        }
        if (!succeeded) {
            AdLoadFailed(ad);
            return;
        }
        // Each stage is requested on its own, so early answers can find files still to come: with
        // three stages, an answer that sees two cached does nothing. An existing display stops a
        // later answer from preparing another.
        if (!slot.adDisplayer && IsAdCached(ad->GetAdType())) {
            PrepareDisplay(ad);
        }
    }
}

void XPromoManager::PrepareDisplay(const std::shared_ptr<XPromoAd>& ad) {
    const auto display = std::make_shared<DisplayDriverManager>();
    // Stored before it is initialised, so that a failure inside the call finds it in the slot and
    // clears it; the local pointer keeps it alive meanwhile.
    SlotOf(ad->GetAdType()).adDisplayer = display;
    display->InitializeCrossPromo(*ad, [&] { AdLoadFailed(ad); });
}

bool XPromoManager::IsAdCached(AdType type) const {
    const auto isCached = [](const auto& stage) { return Vovaduva::Core()->IsResourceCached(stage->url); };
    const auto& ad = SlotOf(type).selectedAd;
    return ad && std::ranges::all_of(ad->Creative().stages, isCached);
}

bool XPromoManager::IsAdReady(AdType type) const {
    return SlotOf(type).adDisplayer && IsAdCached(type) && m_isDeviceSupported;
}

void XPromoManager::AdLoadFailed(const std::shared_ptr<XPromoAd>& ad) {
    const AdType type = ad->GetAdType();
    // Erased first, so that SelectNextAd can't draw it again. Each failure shortens the list,
    // which brings a chain of nested failures to an end.
    std::erase(SlotOf(type).ads, ad);
    ClearPreviousAd(type);
    SelectNextAd(type);
}

void XPromoManager::ClearPreviousAd(AdType type) {
    if (m_displayedAd && m_displayedAd->GetAdType() == type) {
        m_displayedAd = nullptr;
        // The display may be the caller, so it is let go of in the next frame.
        Engine::Application::Post([display = std::exchange(m_displayOnScreen, nullptr)] {});
    }
    Slot& slot = SlotOf(type);
    slot.displayingAdID.clear();
    slot.adDisplayer = nullptr;
    // The campaign moves on for ads that failed or were replaced as well as for shown ones. The
    // slot is emptied before that happens.
    if (const auto ad = std::exchange(slot.selectedAd, nullptr)) {
        ad->CampaignDisplayed();
    }
}

void XPromoManager::ShowFullScreenAd(AdType type, const std::string& adUniqueId, bool providerNoFill,
                                     const Engine::Action& adShowCalledCallback) {
    if (providerNoFill && !IsNoFillAllowed(type)) {
        SendAdShowFailedEvent(type, fmt::format("{} no fill ads are not allowed.", NameOf(type)), NO_FILL_NOT_ALLOWED);
        return;
    }
    if (!IsAdReady(type)) {
        SendAdShowFailedEvent(type, fmt::format("No {} ad is loaded. This shouldn't happen.", NameOf(type)),
                              NOTHING_LOADED);
        return;
    }
    Slot& slot = SlotOf(type);
    const auto ad = slot.selectedAd;
    // With the display out of the slot IsAdReady is false, so a second request for this type is
    // refused while the ad is on screen. The local copies keep ad and display alive if a listener
    // or a callback clears the members.
    const auto display = std::exchange(slot.adDisplayer, nullptr);
    m_displayedAd = ad;
    m_displayOnScreen = display;
    slot.displayingAdID = adUniqueId;

    // Raised before the events, so the impression report includes this one; at the largest int the
    // count stays there.
    Vovaduva::Core()->SetInt(BucketXPromo::IMPRESSIONS_COUNT, Engine::SaturatingAdd(GetImpressionsCount(), 1));
    SendAdEvent(type, XPromoEvents::SendOnInterstitialAdStartedEvent, XPromoEvents::SendOnRewardAdStartedEvent);
    SendImpressionEvent(*ad, adUniqueId, providerNoFill);
    Vovaduva::Ads()->SetBannerAdsEnabled(false);
    // A simulated show still sends its started and finished events and moves the campaign on, but
    // adShowCalledCallback doesn't run.
    if (SimulationMode()) {
        AdDisplayFinished();
        return;
    }
    Engine::CallIfSet(adShowCalledCallback);
    display->DisplayCrossPromo(adUniqueId, {.failed = Engine::Bind(this, &XPromoManager::AdDisplayFailed),
                                            .skipped = Engine::Bind(this, &XPromoManager::AdDisplaySkipped),
                                            .finished = Engine::Bind(this, &XPromoManager::AdDisplayFinished),
                                            .clicked = Engine::Bind(this, &XPromoManager::AdDisplayClicked)});
}

// Needs the campaign still current, so it must come before ClearPreviousAd, which moves it on and
// may leave Campaign() null.
void XPromoManager::SendImpressionEvent(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill) const {
    const XPromoCampaign& campaign = *ad.Campaign();
    Vovaduva::Analytics()->AddEvent(LmAnalytics::XPromoAdSchema({
        .adType = ad.Creative().adType,
        .adUniqueId = adUniqueId,
        .creativeId = campaign.creativeID,
        .targetGameId = ad.Creative().targetGameID,
        .campaignId = campaign.campaignID,
        .campaignType = campaign.type,
        .attributionCampaignName = campaign.tenjinCampaignName,
        .campaignImpressionIndex = campaign.impressionIndex,
        .impressionsCount = GetImpressionsCount(),
        .campaignProbability = ad.GetProbability(),
        .campaignLtv = campaign.minLtv,
        .campaignBid = campaign.bid,
        .userLtv = GetCurrentLtv(),
        .noFill = providerNoFill,
        .simulation = SimulationMode(),
    }));
}

void XPromoManager::AdDisplayFinished() {
    if (m_displayedAd) {
        // The type is kept because ClearPreviousAd resets m_displayedAd. The event goes out before
        // that, so listeners can still read the displaying id.
        const AdType type = m_displayedAd->GetAdType();
        SendAdEvent(type, XPromoEvents::SendOnInterstitialAdFinishedEvent, XPromoEvents::SendOnRewardAdRewardedEvent);
        ClearPreviousAd(type);
        SelectNextAd(type);
    } else {
        Engine::Log::Warning("XPromoDisplayClosed() called multiple times or there is no ad currently displaying.");
    }
    Vovaduva::Ads()->SetBannerAdsEnabled(true);
}

void XPromoManager::AdDisplayFailed() {
    if (m_displayedAd) {
        const AdType type = m_displayedAd->GetAdType();
        SendAdShowFailedEvent(type, "No message", DISPLAY_FAILED);
        ClearPreviousAd(type);
        SelectNextAd(type);
    }
}

void XPromoManager::AdDisplayClicked() {
    if (m_displayedAd) {
        SendAdEvent(m_displayedAd->GetAdType(), XPromoEvents::SendOnInterstitialAdClickedEvent,
                    XPromoEvents::SendOnRewardAdClickedEvent);
    }
}

// Interstitials have no skip event. The ad remains the displayed one, so a later finish or failure
// is still handled.
void XPromoManager::AdDisplaySkipped() {
    if (m_displayedAd && m_displayedAd->GetAdType() == AdType::REWARD) {
        XPromoEvents::SendOnRewardAdSkippedEvent();
    }
}

} // namespace LmXPromo
