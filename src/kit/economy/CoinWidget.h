#pragma once

#include "core/haptics/HapticsManager.h"

namespace Engine {
class Text;
}

namespace LmGameplay {

/// A number on screen that counts towards its value, in steps that shrink as it gets near.
class CountingWidget : public Engine::Component {
public:
    static void Describe(Engine::Fields<CountingWidget>& fields);

    /// With `animate`, a count that is under way ends at once and the new one starts from there.
    void SetValue(std::int64_t newValue, bool animate);

protected:
    void OnEnable() override { StartRoutine(Count()); }
    void OnDisable() override { StopAllRoutines(); }

    virtual void Show(std::int64_t value) = 0;

private:
    Engine::Routine Count();
    void TickHaptics();

    int m_valueInterpSpeed = 4; ///< Each step covers the gap divided by this.
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    HapticsManager::HapticType m_hapticType = HapticsManager::HapticType::LIGHT;
    float m_hapticTimer = 0;
    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0;
};

/// Shows the balance of the SimpleBank.
class CoinWidget final : public CountingWidget {
public:
    /// The key of the text that names a number style, such as "N0".
    static constexpr std::string_view MONEY_FORMAT = "Generic.MoneyFormat";

    static void Describe(Engine::Fields<CoinWidget>& fields);

    /// Jumps to the balance.
    void SetMoneyText();

private:
    void OnEnable() override;
    void OnStart() override;
    void Show(std::int64_t value) override;
    void HandleMoneyEarned(std::int64_t newAmount) { SetValue(newAmount, true); }

    Engine::Ref<Engine::Text> m_currentMoney;
    // A localised balance takes the player's number style in place of the prefix and suffix.
    std::string m_currencySuffix;
    std::string m_currencyPrefix;
    bool m_localised = false;
};

/// Shows one amount of the ResourcesManager, which must have been registered before this is created.
class ResourcesWidget final : public CountingWidget {
public:
    static void Describe(Engine::Fields<ResourcesWidget>& fields);

    /// Jumps to the amount.
    void Init();

private:
    void OnCreate() override;
    void Show(std::int64_t value) override;
    void HandleResourceChanged(const std::string& resource, std::int64_t newAmount);

    Engine::Ref<Engine::Text> m_currentValue;
    std::string m_resource;
    std::string m_resourceSuffix;
    std::string m_resourcePrefix;
};

} // namespace LmGameplay
