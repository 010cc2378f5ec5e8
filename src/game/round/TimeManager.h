#pragma once

#include "core/behaviours/MonoSingleton.h"

/// The clock of a round. It counts scaled time down, and when that runs out it captures the drawing and raises TimeUp.
/// Times are in seconds.
class TimeManager final : public MonoSingleton<TimeManager> {
public:
    void StartTimer(bool allowEnemiesToDraw);

    /// Stops the clock and winds it up again.
    void Reset();

    /// Takes the current picture's length from the settings.
    void SetTime();

    bool HasStarted() const { return m_countDown; }
    float GetGameLength() const { return m_gameLength; }

    /// The time that remains.
    float GetTimeLength() const { return m_currentTimer; }
    float GetElapsedTime() const { return m_gameLength - m_currentTimer; }

    /// The share of the round that remains.
    float GetDelta() const { return Engine::Ratio(m_currentTimer, m_gameLength); }

    /// The seconds within the minute: "09".
    std::string GetFormattedTimeRemaining() const;

    /// "01:30".
    std::string GetFormattedGameLength() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_gameLength = 0;
    bool m_countDown = false;
    float m_currentTimer = 0;
};
