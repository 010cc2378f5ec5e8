/*
 * Plays the stages of one house ad in order and reports its touches to analytics.
 * InitializeCrossPromo turns each stage of the creative into a state object, and DisplayCrossPromo
 * later hands the whole list to a state machine, whose constructor starts the first one. A stage
 * reports back through the delegate methods, which send its heat map and then start the next stage
 * or end the showing. Preparing must come before displaying, as a machine without stages fails at
 * once.
 */
#include "ads/house/display/DisplayDriverManager.h"

#include "ads/house/campaigns/XPromoAd.h"
#include "ads/house/display/XPromoHTMLState.h"
#include "ads/house/display/XPromoMediaState.h"
#include "analytics/schema/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"

namespace LmXPromo {

namespace {

using XPromoCreativeExtensions::AssetType;
using XPromoCreativeExtensions::TimerType;

/// Null for a stage that cannot be shown.
std::unique_ptr<XPromoState> MakeStage(const XPromoCreative::Stage& stage, const XPromoCampaign& campaign) {
    // Integer division drops the remainder: 5900 becomes 5 seconds, while 999 becomes 0, which
    // counts as no timer at all.
    const auto seconds = [&](TimerType timer) { return XPromoCreativeExtensions::GetTimerValue(stage, timer) / 1000; };
    const StageSetup setup{.url = stage.url,
                           .skipButtonTimer = seconds(TimerType::SKIP),
                           .closeButtonTimer = seconds(TimerType::CLOSE),
                           .duration = seconds(TimerType::DURATION),
                           .clickUrl = campaign.clickUrl,
                           .campaignID = campaign.campaignID,
                           .creativeID = campaign.creativeID};

    const AssetType type = XPromoCreativeExtensions::GetAssetType(stage);
    if (type == AssetType::HTML5) {
        return std::make_unique<XPromoHTMLState>(setup);
    }
    // A page can close itself, but only a timer ends a picture or a video.
    const bool canEnd = std::max({setup.skipButtonTimer, setup.closeButtonTimer, setup.duration}) > 0;
    // With timers of 0, 0 and 30 the largest is 30, so the stage can end. With three zeros it is
    // refused, and a GIF is refused whatever its timers.
    if (type == AssetType::GIF || !canEnd) {
        return nullptr;
    }
    if (type == AssetType::MP4) {
        return std::make_unique<XPromoVideoState>(setup);
    }
    // Every type other than HTML5, GIF and MP4 ends up here and is treated as a picture.
    return std::make_unique<XPromoImageState>(setup);
}

} // namespace

XPromoStateMachineManager::XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, Stages stateList,
                                                     DisplayCallbacks callbacks)
    : m_appAdId(std::move(appAdId)), m_adUniqueId(std::move(adUniqueId)), m_stateList(std::move(stateList)),
      m_callbacks(std::move(callbacks)) {
    // An empty list calls `failed` from inside the constructor, as does a first stage that cannot
    // start, so the owner may hear of it before it holds this object.
    ChangeState(m_callbacks.failed);
}

void XPromoStateMachineManager::OnStageSkipped(const std::string& appData) {
    // The touches go out first, because ChangeState clears the click count and moves the stage
    // number on.
    SendTouches(appData);
    ChangeState(m_callbacks.finished);
}

void XPromoStateMachineManager::OnStageExit(const std::string& appData) {
    SendTouches(appData);
    // An exit ends the whole showing: stages that have not been started are passed over.
    Engine::CallIfSet(m_callbacks.finished);
}

void XPromoStateMachineManager::OnUrlOpened(const std::string& appData) {
    SendTouches(appData);
    // Raised after the report, so the first call to action of a stage is sent with 0 and the
    // second with 1.
    ++m_statePreliminaryIndex;
    Engine::CallIfSet(m_callbacks.clicked);
}

void XPromoStateMachineManager::ChangeState(const Engine::Action& whenNoneIsLeft) {
    m_statePreliminaryIndex = 0;
    if (m_stateIndex < m_stateList.size()) {
        // The index moves on before the stage starts, so SendTouches reports 1 during the first
        // stage. Ended stages stay in the list, since a skipped stage is still inside its own
        // method when it leads here.
        m_stateList[m_stateIndex++]->Initialise(*this);
    } else {
        Engine::CallIfSet(whenNoneIsLeft);
    }
}

void XPromoStateMachineManager::SendTouches(const std::string& appData) const {
    Vovaduva::Analytics()->AddEvent(LmAnalytics::AdTouchesSchema(
        m_appAdId, m_adUniqueId, appData, static_cast<int>(m_stateIndex), m_statePreliminaryIndex));
}

void DisplayDriverManager::InitializeCrossPromo(const XPromoAd& ad, const Engine::Action& failed) {
    m_appAdId = ad.Creative().objectID;
    for (const auto& stage : ad.Creative().stages) {
        if (!m_stateList.emplace_back(MakeStage(*stage, *ad.Campaign()))) {
            // Drops the null just added together with the stages built before it, so that no
            // partial ad can be displayed.
            m_stateList.clear();
            failed();
            return;
        }
    }
}

void DisplayDriverManager::DisplayCrossPromo(const std::string& adUniqueId, DisplayCallbacks callbacks) {
    // The exchange leaves the list empty, so a second display without new preparation gets no
    // stages and reports `failed`.
    m_stateMachine = std::make_unique<XPromoStateMachineManager>(m_appAdId, adUniqueId, std::exchange(m_stateList, {}),
                                                                 std::move(callbacks));
}

} // namespace LmXPromo
