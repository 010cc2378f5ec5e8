#pragma once

#include "core/ui/PopUpBase.h"

class UIAnimator;

namespace Engine {
class Text;
}

namespace LmRating {

/// Asks for stars. A high rating leads to the game's store page, and a low one to a feedback e-mail.
class RatePopUp final : public PopUpBase {
public:
    // In seconds of real time.
    static constexpr float STAR_DELAY = 0.1f;
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;

    static void Describe(Engine::Fields<RatePopUp>& fields);

    /// Stars count from 1. A high rating is final at once, and a low one after SHOW_BUTTON_DELAY.
    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();

    /// The pop-up closes when the game is left for the page, or at once when that cannot be opened.
    void OpenReviewPage();

private:
    void OnCreate() override { CreateSchema(); }
    void OnStart() override;
    void OnPause(bool paused) override;

    bool IsHighRating() const;
    void ShowButton(std::string_view textKey);
    Engine::Routine ShowFeedbackButtonLater();

    std::vector<Engine::Ref<UIAnimator>> m_stars;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_content;
    Engine::Ref<Engine::Text> m_buttonText;
    Engine::Ref<Engine::SceneObject> m_button;
    Engine::Ref<Engine::SceneObject> m_lockInputLayer;

    int m_rating = 0;
    bool m_rated = false;
    bool m_leftFeedback = false;
};

} // namespace LmRating
