/*
 * Shows the rating pop-up when it is due and a delegate has supplied its template, then saves a
 * flag that stops further prompts.
 */
#include "store/rating/RatingsManager.h"

#include "core/facade/Lumora.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "records/settings/GameSettings.h"
#include "store/rating/RatePopUp.h"

namespace LmRating {
namespace {

const Engine::Registration<RatingInterface> RATING_INTERFACE("LmRating.RatingInterface");

// The count is inclusive: with showAfterXGames at 5, four plays are too few and the fifth is
// enough.
bool IsDue() {
    const auto settings = Lumora::GetGameSettings()->ratingsSettings;
    const UseStatsManager& stats = *Vovaduva::Core()->GetUseStats();
    return !Lumora::GetBool(BucketRating::RATING_SHOWN) && RatingExtension::GetRatingEnabled(*settings) &&
           !stats.GetHasBeenUpdated() && stats.GetTotalNumberOfPlays() >= settings->showAfterXGames;
}

} // namespace

void RatingInterface::Describe(Engine::Fields<RatingInterface>& fields) {
    fields.Add("ratingPopUpTemplate", &RatingInterface::m_ratingPopUpTemplate);
}

void RatingsManager::TryShowRatingsPopUp() {
    // The flag is saved only when ShowPopup reports success, so a prompt that could not open may
    // be tried again.
    if (m_delegate && IsDue() && PopUpBase::ShowPopup<RatePopUp>(m_delegate->GetRatingTemplateObject())) {
        Lumora::SetBool(BucketRating::RATING_SHOWN, true);
    }
}

} // namespace LmRating
