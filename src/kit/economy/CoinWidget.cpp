/*
 * Drives number labels that count towards a target. The base class keeps the target and the number
 * on display apart; SetValue changes them, and the Count routine, started on enable, closes the
 * gap and calls the virtual Show. One subclass takes its amounts from SimpleBank, the other from
 * ResourcesManager: both jump to the starting amount and animate the changes that events bring
 * later.
 */
#include "kit/economy/CoinWidget.h"

#include "core/facade/Lumora.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "kit/economy/ResourcesManager.h"
#include "kit/economy/SimpleBank.h"

namespace LmGameplay {
namespace {

const Engine::Registration<CoinWidget> COIN_WIDGET("LmGameplay.CoinWidget");
const Engine::Registration<ResourcesWidget> RESOURCES_WIDGET("LmGameplay.ResourcesWidget");

} // namespace

void CountingWidget::Describe(Engine::Fields<CountingWidget>& fields) {
    fields.Add("valueInterpSpeed", &CountingWidget::m_valueInterpSpeed)
        .Add("valueDelay", &CountingWidget::m_valueDelay)
        .Add("hapticsEnabled", &CountingWidget::m_hapticsEnabled)
        .Add("timeBetweenHaptics", &CountingWidget::m_timeBetweenHaptics)
        .Add("hapticType", &CountingWidget::m_hapticType);
}

void CountingWidget::SetValue(std::int64_t newValue, bool animate) {
    // Without animation both numbers meet at once. With it, a new target first moves the display
    // to the old one: during a count from 0 to 100, a call with 150 shows 100 and counts on from
    // there. Repeating the current target leaves a running count alone.
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        m_followValue = m_value;
    }
    m_value = newValue;
    Show(m_followValue);
}

Engine::Routine CountingWidget::Count() {
    // The loop has no end of its own; it keeps polling for a gap until OnDisable stops the
    // routines.
    while (true) {
        if (m_followValue != m_value) {
            const std::int64_t gap = Engine::SaturatingSubtract(m_value, m_followValue);
            // Integer division gives 0 once the gap is smaller than the divisor, so the count then
            // moves by one to be sure of arriving. With a speed of 4, going from 0 to 20 shows 5,
            // 8, 11, 13, 14 and then rises by one. The lower bound of 1 prevents a division by
            // zero.
            const std::int64_t step = gap / std::max(m_valueInterpSpeed, 1);
            m_followValue += step != 0 ? step : Engine::Clamp(gap, -1, 1);
            TickHaptics();
            Show(m_followValue);
        }
        co_await Engine::Seconds(m_valueDelay);
    }
}

void CountingWidget::TickHaptics() {
    if (!m_hapticsEnabled) {
        return;
    }
    m_hapticTimer += Engine::Time::DeltaTime();
    if (m_hapticTimer >= m_timeBetweenHaptics) {
        Lumora::TriggerHaptics(m_hapticType);
        // Subtracting the interval, not resetting to zero, carries the surplus time over to the
        // next pulse.
        m_hapticTimer -= m_timeBetweenHaptics;
    }
}

void CoinWidget::Describe(Engine::Fields<CoinWidget>& fields) {
    fields.Inherit<CountingWidget>()
        .Add("currentMoney", &CoinWidget::m_currentMoney)
        .Add("currencySuffix", &CoinWidget::m_currencySuffix)
        .Add("currencyPrefix", &CoinWidget::m_currencyPrefix)
        .Add("localised", &CoinWidget::m_localised);
}

void CoinWidget::OnEnable() {
    // Done before the base class starts the routine, so that counting begins with no gap to close.
    SetMoneyText();
    CountingWidget::OnEnable();
}

void CoinWidget::OnStart() {
    SimpleBank::MoneyValueChanged.Subscribe(this, &CoinWidget::HandleMoneyEarned);
}

void CoinWidget::SetMoneyText() {
    SetValue(SimpleBank::Instance()->Money(), false);
}

void CoinWidget::Show(std::int64_t value) {
    m_currentMoney->SetText(m_localised ? TextFormat::Number(value, Lumora::GetLocalisedText(MONEY_FORMAT))
                                        : m_currencyPrefix + std::to_string(value) + m_currencySuffix);
}

void ResourcesWidget::Describe(Engine::Fields<ResourcesWidget>& fields) {
    fields.Inherit<CountingWidget>()
        .Add("currentValue", &ResourcesWidget::m_currentValue)
        .Add("resource", &ResourcesWidget::m_resource)
        .Add("resourceSuffix", &ResourcesWidget::m_resourceSuffix)
        .Add("resourcePrefix", &ResourcesWidget::m_resourcePrefix);
}

void ResourcesWidget::OnCreate() {
    ResourcesManager::ResourceValueChanged.Subscribe(this, &ResourcesWidget::HandleResourceChanged);
    Init();
}

void ResourcesWidget::Init() {
    SetValue(ResourcesManager::Instance()->GetResource(m_resource), false);
}

void ResourcesWidget::HandleResourceChanged(const std::string& resource, std::int64_t newAmount) {
    // The event is shared by all resources, so changes to other ids are filtered out here.
    if (resource == m_resource) {
        SetValue(newAmount, true);
    }
}

void ResourcesWidget::Show(std::int64_t value) {
    m_currentValue->SetText(m_resourcePrefix + TextFormat::Number(value, "N0") + m_resourceSuffix);
}

} // namespace LmGameplay
