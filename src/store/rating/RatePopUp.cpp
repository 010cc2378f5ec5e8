/*
 * Turns a star press into a stored rating, star animations and one button, whose action depends on
 * a threshold in the ratings settings. At or above the threshold the button appears at once and
 * leads to the store page. Below it, the button comes after a delay and opens a prepared e-mail.
 * Showing the button locks the rating through m_rated. After the store page opens, the pop-up
 * waits for OnPause to close it.
 */
#include "store/rating/RatePopUp.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/facade/ServerAccess.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/ui/UIAnimator.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "records/settings/GameSettings.h"

#include <fmt/format.h>

namespace LmRating {
namespace {

namespace Keys = LocalisationKeys;
using Lumora::GetLocalisedText;

const Engine::Registration<RatePopUp> RATE_POP_UP("LmRating.RatePopUp");

Engine::Routine FillStar(Engine::Ref<UIAnimator> star, float delay) {
    co_await Engine::RealSeconds(delay);
    star->PlayAnimation("FilledIn");
}

// Subject and body are percent-encoded because they are query values: a space or an "&" in a
// translated text would otherwise break the link.
std::string FeedbackEmail() {
    using Engine::Strings::PercentEncode;

    const std::string game = GetLocalisedText(Keys::Generic_GameName);
    return fmt::format("mailto:{}?subject={}&body={}", GetLocalisedText(Keys::Feedback_EmailRecipient, game),
                       PercentEncode(GetLocalisedText(Keys::Feedback_EmailSubject, game)),
                       PercentEncode(GetLocalisedText(Keys::Feedback_EmailBody, Vovaduva::Server()->GetPlayerID())));
}

} // namespace

void RatePopUp::Describe(Engine::Fields<RatePopUp>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("stars", &RatePopUp::m_stars)
        .Add("title", &RatePopUp::m_title)
        .Add("content", &RatePopUp::m_content)
        .Add("buttonText", &RatePopUp::m_buttonText)
        .Add("button", &RatePopUp::m_button)
        .Add("lockInputLayer", &RatePopUp::m_lockInputLayer)
        .Operation("OnStarPressed", &RatePopUp::OnStarPressed)
        .Operation("OnConfirmPressed", &RatePopUp::OnConfirmPressed)
        .Operation("OnNotNowPressed", &RatePopUp::OnNotNowPressed);
}

void RatePopUp::OnStart() {
    m_title->SetText(GetLocalisedText(Keys::RatingWidget_Title, GetLocalisedText(Keys::Generic_GameName)));
    m_content->SetText(GetLocalisedText(Keys::RatingWidget_PleaseRate));
    m_button->SetActive(false);
}

void RatePopUp::OnStarPressed(int number) {
    if (m_rated) {
        return;
    }
    Lumora::PlaySFX(Lumora::Sounds().ButtonNegative);
    m_rating = number;

    // An earlier choice must not go on to fill its stars or show its button.
    StopAllRoutines();
    // Every star is emptied first, so a lower second choice clears the surplus. With a rating of
    // 3, stars 0, 1 and 2 fill after 0, 0.1 and 0.2 seconds.
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        const Engine::Ref<UIAnimator>& star = m_stars[static_cast<std::size_t>(i)];
        star->PlayAnimation("Empty");
        if (i < number) {
            StartRoutine(FillStar(star, static_cast<float>(i) * STAR_DELAY));
        }
    }

    if (IsHighRating()) {
        m_content->SetText(GetLocalisedText(Keys::RatingWidget_HighPrize));
        ShowButton(Keys::RatingWidget_Rate);
    } else {
        m_content->SetText(GetLocalisedText(Keys::RatingWidget_Low));
        StartRoutine(ShowFeedbackButtonLater());
    }
}

// The threshold itself counts as high: with a threshold of 4, ratings of 4 and 5 pass.
bool RatePopUp::IsHighRating() const {
    return m_rating >= Lumora::GetGameSettings()->ratingsSettings->ratingReviewThreshold;
}

Engine::Routine RatePopUp::ShowFeedbackButtonLater() {
    co_await Engine::RealSeconds(SHOW_BUTTON_DELAY);
    ShowButton(Keys::RatingWidget_Feedback);
}

// The event goes out here and not on the star press, so a player who changes a low rating in time
// reports only the last one.
void RatePopUp::ShowButton(std::string_view textKey) {
    m_buttonText->SetText(GetLocalisedText(textKey));
    m_button->SetActive(true);
    m_rated = true;
    Vovaduva::Analytics()->SendEvent(LmAnalytics::Events::RATE_US_PRESSED, "rating", std::to_string(m_rating));
}

void RatePopUp::OnConfirmPressed() {
    Lumora::PlaySFX(Lumora::Sounds().ButtonNegative);
    // Offline, this pop-up stays open with its button, so the player can confirm again later.
    if (!Engine::Application::IsNetworkReachable()) {
        Lumora::ShowPopUpInfo();
    } else if (IsHighRating()) {
        m_lockInputLayer->SetActive(true);
        OpenReviewPage();
    } else {
        Engine::Application::OpenUrl(FeedbackEmail());
        SetCloseType("Leave Feedback");
        Close();
    }
}

void RatePopUp::OpenReviewPage() {
    // The checks run from left to right, so OpenUrl is reached only with links present and a
    // non-empty address.
    const auto links = Lumora::GetGameSettings()->links;
    m_leftFeedback =
        links && !links->appstoreAndroidURL.empty() && Engine::Application::OpenUrl(links->appstoreAndroidURL);
    if (!m_leftFeedback) {
        Close();
    }
}

// The argument is ignored: the first pause or resume after the page has opened closes the pop-up,
// while other pauses leave it alone.
void RatePopUp::OnPause(bool /*paused*/) {
    if (m_leftFeedback) {
        m_lockInputLayer->SetActive(false);
        Close();
    }
}

void RatePopUp::OnNotNowPressed() {
    Lumora::PlaySFX(Lumora::Sounds().ButtonNegative);
    SetCloseType("Not Now");
    Close();
}

} // namespace LmRating
