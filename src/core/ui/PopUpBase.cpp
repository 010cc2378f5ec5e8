#include "core/ui/PopUpBase.h"

#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Canvas.h"

namespace {

const Engine::Registration<PopUpBase> POP_UP_BASE("LmCore.UI.PopUpBase");

} // namespace

void PopUpBase::Describe(Engine::Fields<PopUpBase>& fields) {
    fields.Operation("Close", &PopUpBase::Close).Operation("OnClosedPopUpPressed", &PopUpBase::OnClosedPopUpPressed);
}

Engine::Ref<Engine::SceneObject> PopUpBase::InstantiateOnCanvas(const Engine::Asset<Engine::Template>& prefab) {
    const Engine::Ref<Engine::Canvas> canvas = Vovaduva::Core()->GetCanvas();
    return prefab && canvas ? prefab->Instantiate(&canvas->Object()) : nullptr;
}

void PopUpBase::InitialiseBase(Engine::Action closedCallback) {
    CoreEvents::SendPopupShownEvent(*this);
    m_closedCallback = std::move(closedCallback);
    m_counted = true;
    UIEvents::SendPopUpShownEvent(++*s_popupsActive);
    CoreEvents::SystemBackPressed.Subscribe(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Close() {
    if (std::exchange(m_closing, true)) {
        return;
    }
    if (const auto audio = Vovaduva::Audio()) {
        audio->PlaySFX(audio->AudioSoundList().ButtonNegative);
    }
    const Engine::Ref<UIAnimator> animator = GetComponent<UIAnimator>();
    if (!animator || !animator->PlayAnimation("Outro", Engine::Bind(this, &PopUpBase::Finish))) {
        Finish();
    }
}

void PopUpBase::OnClosedPopUpPressed() {
    Close();
}

void PopUpBase::HandleBackPressed() {
    if (NumPopupsActive() == 1 && AllowHardBackButtonPress()) {
        Close();
    }
}

void PopUpBase::Finish() {
    // The object lasts until the frame's updates are done, and goes even if the callback throws.
    Object().Destroy();
    Engine::CallOnce(m_closedCallback);
}

void PopUpBase::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (std::exchange(m_counted, false)) {
        CoreEvents::SendPopupClosedEvent(*this);
        UIEvents::SendPopUpClosedEvent(--*s_popupsActive);
    }
}
