/*
 * Forwards named events, level progress and the player's id to the analytics handler. Without a
 * handler a call is dropped rather than queued, so nothing sent then is delivered later. Schema
 * events take another path: the header hands them straight to the analytics manager.
 */
#include "core/facade/AnalyticsAccess.h"

void Vovaduva::AnalyticsAccess::SendEvent(std::string_view eventName) {
    if (m_analyticsHandler) {
        m_analyticsHandler->SendEvent(eventName);
    }
}

void Vovaduva::AnalyticsAccess::SendEvent(std::string_view eventName, std::string_view paramName,
                                          const Json::Value& paramVal) {
    if (m_analyticsHandler) {
        m_analyticsHandler->SendEvent(eventName, paramName, paramVal);
    }
}

void Vovaduva::AnalyticsAccess::SendEvent(std::string_view eventName, const std::vector<Handler::Param>& moreParams) {
    if (m_analyticsHandler) {
        m_analyticsHandler->SendEvent(eventName, moreParams);
    }
}

// A caller that leaves out the score passes on Handler::NO_SCORE, the default set in the header.
void Vovaduva::AnalyticsAccess::SendProgressionEvent(int levelNumber, int stageNumber,
                                                     Handler::ProgressPhase progressPhase,
                                                     Handler::ProgressState progressState, int score) {
    if (m_analyticsHandler) {
        m_analyticsHandler->SendProgressionEvent(levelNumber, stageNumber, progressPhase, progressState, score);
    }
}

// The id isn't kept here, so one that is set without a handler is lost.
void Vovaduva::AnalyticsAccess::SetPlayerID(const std::string& playerID) {
    if (m_analyticsHandler) {
        m_analyticsHandler->SetUserId(playerID);
    }
}
