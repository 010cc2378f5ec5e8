/*
 * Passes the request for a rating prompt to the ratings manager, which decides whether to show it;
 * the caller gets no answer back.
 */
#pragma once

#include "core/facade/Vovaduva.h"
#include "store/rating/RatingsManager.h"

/// The rating prompt.
class Vovaduva::RatingAccess : public Engine::Tracked {
public:
    explicit RatingAccess(Engine::Ref<LmRating::RatingsManager> ratingsManager)
        : m_ratingsManager(std::move(ratingsManager)) {}

    void TryShowRatingPopUp() { m_ratingsManager->TryShowRatingsPopUp(); }

private:
    Engine::Ref<LmRating::RatingsManager> m_ratingsManager;
};
