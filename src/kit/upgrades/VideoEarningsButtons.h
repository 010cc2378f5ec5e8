#pragma once

#include "core/behaviours/BaseBehaviour.h"
#include "records/settings/GameSettings.h"

#include <functional>

class UIAnimator;

namespace Engine {
class Button;
class Text;
} // namespace Engine

/// A row under an amount earned: collect it, or watch a video to double or triple it. The triple is offered once the
/// player has passed over the double often enough. The owner pays out; the result may arrive after the row has gone.
class VideoEarningsButtons final : public BaseBehaviour {
public:
    /// Also the multiplier of the payout.
    enum class ButtonTypePressed { NONE = 0, COLLECT = 1, DOUBLE = 2, TRIPLE = 3 };

    /// One button of the row, as the template names its parts.
    struct ButtonConfig {
        static void Describe(Engine::Fields<ButtonConfig>& fields);

        void SetButtonText(const std::string& text) const;
        void SetActive(bool active) const;
        void SetButtonInteractable(bool interactable) const;
        void PlayAnimation(std::string_view anim) const;

        Engine::Ref<UIAnimator> anim;
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::SceneObject> visual;
    };

    /// Told once the result is final: the button and its multiplier.
    using SuccessCallback = std::function<void(ButtonTypePressed, int)>;
    using ClickCallback = std::function<void(ButtonTypePressed)>;

    static void Describe(Engine::Fields<VideoEarningsButtons>& fields);

    /// Starts the delays of the buttons. A `claimDelayOverrideSeconds` above 0 replaces the collect delay.
    /// `onVideoSuccess` and `onAdFailed` answer a video, which may end after these buttons have gone: they must not
    /// point at the buttons' owner unless through a checked reference.
    void Config(std::int64_t amount, std::shared_ptr<const GameSettings::VideoRewardButtonSettings> settings,
                ClickCallback onButtonClicked, SuccessCallback onVideoSuccess, bool forceTriple,
                Engine::Action onAdFailed, float claimDelayOverrideSeconds);
    /// For an owner that drives the buttons itself: no delays start.
    void Config(std::int64_t amount, ClickCallback onButtonClicked);
    /// Texts already shown keep the old amount.
    void UpdateAmount(std::int64_t amount) { m_amount = amount; }

    void OnCollectPressed();
    void OnDoublePressed();
    void OnTriplePressed();

    ButtonTypePressed VideoRewardTryingToShow() const;
    int GetNumberOfTimesIgnoredDouble() const;
    void ResetIgnoreCount() const;

private:
    /// What decides and reports the result. It outlives the row while a video plays.
    struct Outcome;

    void OnDestroy() override;

    Engine::Routine ShowVideoButton(std::int64_t delaySeconds, bool forceTriple);
    Engine::Routine ShowCollectButton(float delay);
    void TryShowTriple(bool forceTriple);
    void ShowOffer(ButtonTypePressed offered);
    void OnButtonPressed(ButtonTypePressed type);
    void OnRewardAdPressed(ButtonTypePressed type);

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;
    std::int64_t m_amount = 0;
    ClickCallback m_onButtonClicked;
    std::shared_ptr<Outcome> m_outcome;
    Engine::RoutineHandle m_collectButtonDelay;
};
