/*
 * Works out what the player earned while away, shows it and pays it into the bank. Configure sets
 * the amount and wires the video buttons; both the continue button and a choice in that row go
 * through Collect, which pays the base amount once. A watched video then adds its extra share
 * through a static method that needs no pop-up. The shared showing flag is set on creation and in
 * Configure, and cleared by Collect and on destruction.
 */
#include "kit/upgrades/OfflineEarningsPopUp.h"

#include "analytics/named/Events.h"
#include "analytics/schema/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/localisation/TextFormat.h"
#include "engine/base/Math.h"
#include "engine/ui/Text.h"
#include "kit/economy/SimpleBank.h"
#include "kit/upgrades/UpgradeManager.h"

namespace LmGameplay {
namespace {

using LmAnalytics::PlayerInteractionSchema;
using Action = PlayerInteractionSchema::InteractionAction;

constexpr std::string_view CONTEXT = "offline_earnings";
constexpr std::string_view COLLECTED_EVENT = "offline_earnings_collected";

const Engine::Registration<OfflineEarningsPopUp> OFFLINE_EARNINGS_POP_UP("LmGameplay.OfflineEarningsPopUp");

} // namespace

void OfflineEarningsPopUp::Describe(Engine::Fields<OfflineEarningsPopUp>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("amountUI", &OfflineEarningsPopUp::m_amountUI)
        .Add("earnedAmountFormat", &OfflineEarningsPopUp::m_earnedAmountFormat)
        .Add("symbol", &OfflineEarningsPopUp::m_symbol)
        .Add("earningsButtons", &OfflineEarningsPopUp::m_earningsButtons)
        .Operation("OnContinueButtonPressed", &OfflineEarningsPopUp::OnContinueButtonPressed);
}

void OfflineEarningsPopUp::OnCreate() {
    PopUpBase::OnCreate();
    *s_isShowing = true;
}

void OfflineEarningsPopUp::OnDestroy() {
    *s_isShowing = false;
    PopUpBase::OnDestroy();
}

void OfflineEarningsPopUp::Configure(
    int time, float earningsPerMinute,
    std::shared_ptr<const GameSettings::VideoRewardButtonSettings> videoRewardButtonSettings) {
    // The rate is rounded before it is multiplied and part minutes are dropped: 150 seconds at
    // 12.4 a minute give 12 * 2 = 24. A negative time counts as zero, and a product too large for
    // 64 bits saturates.
    m_amount = Engine::SaturatingMultiply(Engine::RoundToInt<std::int64_t>(earningsPerMinute),
                                          std::int64_t{std::max(time, 0) / 60});
    if (m_amountUI) {
        m_amountUI->SetText(m_symbol + TextFormat::Number(m_amount, m_earnedAmountFormat));
    }
    *s_isShowing = true;
    if (videoRewardButtonSettings && m_earningsButtons) {
        // The video callback captures this copy instead of the pop-up, because Collect may have
        // closed the pop-up by the time the video ends.
        const std::int64_t amount = m_amount;
        m_earningsButtons->Config(
            m_amount, std::move(videoRewardButtonSettings),
            Engine::Bind(this, [this](ButtonType) { OnButtonSelection(); }),
            [amount](ButtonType type, int mult) { OnVideoSuccess(amount, type, mult); }, false, nullptr, 0);
    } else if (m_earningsButtons) {
        m_earningsButtons->Object().SetActive(false);
    }
}

bool OfflineEarningsPopUp::Collect() {
    // The first call finds false and goes on; a later one finds true and leaves before anything is
    // paid again.
    if (std::exchange(m_collected, true)) {
        return false;
    }
    // Restarts the offline time along with the payment, so that the same absence is not paid for
    // twice.
    UpgradeManager::Instance()->ResetOfflineTime();
    SimpleBank::Instance()->AddMoney(m_amount, CONTEXT);
    Close();
    *s_isShowing = false;
    return true;
}

void OfflineEarningsPopUp::OnButtonSelection() {
    // Nothing is reported here, as OnVideoSuccess reports the whole sum once the video has paid.
    Collect();
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    // A repeated press collects nothing and so sends no second report.
    if (Collect()) {
        Report(ButtonType::COLLECT, m_amount);
    }
}

void OfflineEarningsPopUp::OnVideoSuccess(std::int64_t amount, ButtonType buttonType, int mult) {
    // Collect pays the base share, so just the rest is added: 24 with a mult of 3 adds 48 here and
    // reports 72.
    SimpleBank::Instance()->AddMoney(Engine::SaturatingMultiply(amount, std::int64_t{mult - 1}), CONTEXT);
    Report(buttonType, Engine::SaturatingMultiply(amount, std::int64_t{mult}));
}

void OfflineEarningsPopUp::Report(ButtonType buttonType, std::int64_t amount) {
    namespace Params = LmAnalytics::Params;
    // A type outside these three is sent with an empty choice, yet counts as COLLECT in the action
    // below.
    const char* choice = buttonType == ButtonType::COLLECT  ? "collect"
                         : buttonType == ButtonType::DOUBLE ? "double"
                         : buttonType == ButtonType::TRIPLE ? "triple"
                                                            : "";
    Vovaduva::Analytics()->SendEvent(COLLECTED_EVENT, {{Params::AMOUNT, amount}, {Params::CHOICE, choice}});
    const Action action = buttonType == ButtonType::DOUBLE   ? Action::DOUBLE
                          : buttonType == ButtonType::TRIPLE ? Action::TRIPLE
                                                             : Action::COLLECT;
    // The schema takes an int, while the event above carries the full 64-bit amount.
    Vovaduva::Analytics()->AddEvent(PlayerInteractionSchema("reward_offline_earnings", action,
                                                            Engine::TruncateToInt<int>(static_cast<double>(amount))));
}

} // namespace LmGameplay
