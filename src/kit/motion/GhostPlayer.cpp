/*
 * Replays a ghost by advancing its own clock and handing the controller a pose blended between the
 * two recorded frames around that time. Step runs in either the fixed or the late update, fires
 * the events of newly reached frames, and then passes on the pose. The controller may call back
 * into the player, so state is stored before each call that could change it.
 */
#include "kit/motion/GhostPlayer.h"

#include "engine/runtime/Time.h"
#include "kit/maths/MathHelper.h"
#include "kit/motion/GhostManager.h"

#include <bit>

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<GhostPlayer> GHOST_PLAYER("LmGameplay.GhostPlayer");

} // namespace

void GhostPlayer::Describe(Fields<GhostPlayer>& fields) {
    fields.Add("lerpTime", &GhostPlayer::m_lerpTime).Add("fixedUpdate", &GhostPlayer::m_fixedUpdate);
}

void GhostPlayer::StartPlayback(std::shared_ptr<const GhostData> ghostData) {
    m_ghostData = std::move(ghostData);
    Restart();
}

void GhostPlayer::Restart() {
    m_time = 0;
    // Frame 0 counts as already passed, so its events are not triggered.
    m_lastFrame = 0;
    m_initialPos = GetTransform().Position();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::OnFixedUpdate() {
    if (m_fixedUpdate) {
        Step();
    }
}

void GhostPlayer::OnLateUpdate() {
    if (!m_fixedUpdate) {
        Step();
    }
}

void GhostPlayer::Step() {
    // Held here, because the controller may start another ghost from any of its calls.
    const std::shared_ptr<const GhostData> ghost = m_ghostData;
    if (!ghost || !m_aiController || !m_aiController->IsMoving()) {
        return;
    }
    const float speed = (m_doRubberBanding ? m_aiController->RubberbandingValue() : 1) * m_topSpeedModifier;
    const float time = std::max(0.0f, m_time + speed * Time::DeltaTime());
    // Stored before the controller is told anything, so that a rewind or restart made from its
    // calls is not overwritten. The rest of the step uses the local copy.
    m_time = time;
    const float along = time * ghost->frameRate;
    const int frame = TruncateToInt(along);
    // Blending needs a following frame, so the replay ends on reaching the last one. The signed
    // size makes an empty ghost compare with -1 and end at once.
    if (ghost->frameRate <= 0 || frame >= std::ssize(ghost->frames) - 1) {
        // Let go before Finish, which may start another ghost.
        m_ghostData = nullptr;
        m_aiController->Finish();
        return;
    }
    const IGhostPlayerInterface::Metadata metadata = TriggerEventsUpTo(*ghost, frame);

    const GhostData::Frame& from = ghost->frames[frame];
    const GhostData::Frame& to = ghost->frames[frame + 1];
    // At 30 frames a second, a time of 1.25 gives 37.5: frame 37 with a share of 0.5.
    const float share = along - static_cast<float>(frame);
    const Vector3 onPath = Lerp(from.position, to.position, share);
    // With a lerp time of 3, the object is halfway to the path after 1.5 seconds. A lerp time of 0
    // skips the division. Rotation follows the recording from the start.
    const Vector3 position = time < m_lerpTime ? Lerp(m_initialPos, onPath, time / m_lerpTime) : onPath;
    // Tested again, as the controller may have gone during its events.
    if (m_aiController) {
        m_aiController->SetRecordData(position, MathHelper::BlendRotations(from.rotation, to.rotation, share),
                                      metadata);
    }
}

IGhostPlayerInterface::Metadata GhostPlayer::TriggerEventsUpTo(const GhostData& ghost, int frame) {
    IGhostPlayerInterface::Metadata metadata;
    const int first = m_lastFrame + 1;
    // The maximum keeps the mark in place after a rewind, so passed frames stay silent until the
    // clock overtakes it.
    m_lastFrame = std::max(m_lastFrame, frame);
    for (int index = first; index <= frame; ++index) {
        metadata = ghost.frames[index].metadata;
        // Each round clears the lowest set bit: a value of 18 triggers event 1, then event 4.
        for (std::uint32_t events = ghost.frames[index].events; events != 0 && m_aiController; events &= events - 1) {
            m_aiController->TriggerEvent(std::countr_zero(events), metadata);
        }
    }
    return metadata;
}

} // namespace LmGameplay
