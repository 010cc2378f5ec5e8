#pragma once

#include "core/ui/PopUpBase.h"
#include "kit/upgrades/VideoEarningsButtons.h"

namespace Engine {
class Text;
}

namespace LmGameplay {

/// Offers the coins earned while the player was away: collect them, or double or triple them with a video.
class OfflineEarningsPopUp final : public PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/OfflineEarningsPopUp";

    static void Describe(Engine::Fields<OfflineEarningsPopUp>& fields);

    static bool IsShowing() { return *s_isShowing; }

    /// `time` is in seconds; only whole minutes earn. Without button settings the row stays hidden.
    void Configure(int time, float earningsPerMinute,
                   std::shared_ptr<const GameSettings::VideoRewardButtonSettings> videoRewardButtonSettings);

    std::int64_t Amount() const { return m_amount; }

    void OnContinueButtonPressed();

private:
    using ButtonType = VideoEarningsButtons::ButtonTypePressed;

    void OnCreate() override;
    void OnDestroy() override;
    void OnButtonSelection();
    /// Pays the part of the earnings that a video adds, and reports the whole. It outlives the pop-up.
    static void OnVideoSuccess(std::int64_t amount, ButtonType buttonType, int mult);
    static void Report(ButtonType buttonType, std::int64_t amount);
    /// Pays once and closes.
    bool Collect();

    static inline Engine::RunStatic<bool> s_isShowing;

    Engine::Ref<Engine::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    Engine::Ref<VideoEarningsButtons> m_earningsButtons;
    std::int64_t m_amount = 0;
    bool m_collected = false;
};

} // namespace LmGameplay
