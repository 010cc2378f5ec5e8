#pragma once

#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

/// A sequence of a set length that runs on scaled time once played, and at its end makes its `onEnd` calls. A time
/// scale of 0 holds it where it is, as pausing does.
class Timeline final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Timeline>& fields);

    /// Goes on from where it was paused, or from the beginning once it has ended.
    void Play();
    void Pause() { m_playing = false; }

    bool IsPlaying() const { return m_playing; }

    /// In seconds from the beginning.
    float Time() const { return m_time; }

private:
    void OnUpdate() override;

    float m_length = 0; ///< In seconds.
    Engine::Call m_onEnd;
    float m_time = 0;
    bool m_playing = false;
};
