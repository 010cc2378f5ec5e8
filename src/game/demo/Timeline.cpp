/*
 * Advances a clock by scaled frame time while playing and fires `onEnd` when it reaches the
 * length.
 */
#include "game/demo/Timeline.h"

#include "engine/runtime/Time.h"

namespace {

const Engine::Registration<Timeline> TIMELINE("Timeline");

} // namespace

void Timeline::Describe(Engine::Fields<Timeline>& fields) {
    fields.Add("length", &Timeline::m_length)
        .Add("onEnd", &Timeline::m_onEnd)
        .Operation("Play", &Timeline::Play)
        .Operation("Pause", &Timeline::Pause);
}

void Timeline::Play() {
    if (m_time >= m_length) {
        m_time = 0;
    }
    m_playing = true;
}

void Timeline::OnUpdate() {
    if (!m_playing) {
        return;
    }
    m_time = std::min(m_time + Engine::Time::DeltaTime(), m_length);
    if (m_time >= m_length) {
        // Cleared before the calls, so that an `onEnd` that calls Play rewinds to 0 and keeps
        // running.
        m_playing = false;
        m_onEnd();
    }
}
