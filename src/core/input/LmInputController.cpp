/*
 * Turns the engine's touches into per-finger states and blocks them while an ad or a listed pop-up
 * is up. Each update refills m_fingers from the touch list, the late update clears the one-frame
 * states, and ad and pop-up events set the blocks that AllowInput tests on each query. Initialise
 * must run first: until then there are no fingers, and each query answers false.
 */
#include "core/input/LmInputController.h"

#include "ads/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/utils/ListExtensions.h"
#include "engine/runtime/Input.h"

namespace {

const Engine::Registration<CoreInputInterface> CORE_INPUT_INTERFACE("LmCore.CoreInputInterface");

} // namespace

void CoreInputInterface::Describe(Engine::Fields<CoreInputInterface>& fields) {
    fields.Add("maxFingerCount", &CoreInputInterface::m_maxFingerCount)
        .Add("stopInputDuringAds", &CoreInputInterface::m_stopInputDuringAds)
        .Add("popUpsToStopInput", &CoreInputInterface::m_popUpsToStopInput);
}

void LmInputController::Initialise(const CoreInputInterface& inputInterface) {
    // A negative count would turn into a huge size in the cast, so it is taken as 0, which leaves
    // no finger to ask about.
    m_fingers.resize(static_cast<std::size_t>(std::max(inputInterface.GetMaxFingerCount(), 0)));
    m_stopInputDuringAds = inputInterface.GetStopInputDuringAds();
    m_popUpsToStopInput = inputInterface.GetPopUpsToStopInput();
    LmAds::AdEvents::AdStartedShow.Subscribe(this, &LmInputController::AdEventsAboutToShow);
    LmAds::AdEvents::AdShown.Subscribe(this, &LmInputController::AdEventsAdShown);
    LmAds::AdEvents::AdFailedShow.Subscribe(this, &LmInputController::AdEventsAdFailedShow);
    CoreEvents::PopupShown.Subscribe(this, &LmInputController::CoreEventsPopupShown);
    CoreEvents::PopupClosed.Subscribe(this, &LmInputController::CoreEventsPopupClosed);
}

void LmInputController::OnUpdate() {
    using Phase = Engine::Touch::Phase;
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    for (std::size_t index = 0; index < m_fingers.size(); ++index) {
        Finger& finger = m_fingers[index];
        if (index >= touches.size()) {
            // A finger without a touch is reset whole, so its ignored mark goes as well.
            finger = {};
            continue;
        }
        finger.pressed = touches[index].phase == Phase::BEGAN;
        finger.released = touches[index].phase == Phase::ENDED;
        // A finger counts as held from the frame of its press, when pressed is true too, but no
        // longer in the frame of its release.
        finger.held = !finger.released;
        finger.ignored = finger.ignored && !finger.pressed;
    }
}

void LmInputController::OnLateUpdate() {
    for (Finger& finger : m_fingers) {
        finger.pressed = false;
        finger.released = false;
    }
}

bool LmInputController::AllowInput(bool Finger::*state, int index) const {
    // An index out of range, such as 1 with a single finger, reads as no input.
    if (!ListExtensions::IsValidIndex(m_fingers, index)) {
        return false;
    }
    const Finger& finger = m_fingers[static_cast<std::size_t>(index)];
    return finger.*state && !finger.ignored && !m_interstitialShowing && m_showingPopUps.empty();
}

void LmInputController::AdEventsAdShown(const std::string& /*location*/) {
    for (Finger& finger : m_fingers) {
        finger.ignored = true;
    }
    m_interstitialShowing = false;
}

void LmInputController::CoreEventsPopupShown(PopUpBase& popUp) {
    // Compares by type and not by instance, so a listed template blocks input for each pop-up
    // whose type its root has.
    const auto isOfItsKind = [&](const auto& prefab) { return prefab && prefab->RootHas(typeid(popUp)); };
    if (std::ranges::any_of(m_popUpsToStopInput, isOfItsKind)) {
        m_showingPopUps.emplace_back(&popUp);
    }
}

void LmInputController::CoreEventsPopupClosed(PopUpBase& popUp) {
    // Removes each entry for this pop-up, and changes nothing for one of a kind that is not
    // listed.
    std::erase(m_showingPopUps, Engine::Ref(&popUp));
    m_interstitialShowing = false;
}
