/*
 * Carries a pop-up from creation on the core canvas to its removal, keeping a shared count of
 * those on show and an analytics event for those that ask for one. InitialiseBase counts it in and
 * OnDestroy counts it out. Close plays the outro if it can, and Finish then destroys the object
 * and calls the callback.
 */
#include "core/ui/PopUpBase.h"

#include "analytics/schema/AppSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/UIAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/ui/Canvas.h"

namespace {

const Engine::Registration<PopUpBase> POP_UP_BASE("LmCore.UI.PopUpBase");

} // namespace

void PopUpBase::Describe(Engine::Fields<PopUpBase>& fields) {
    fields.Operation("Close", &PopUpBase::Close).Operation("OnClosedPopUpPressed", &PopUpBase::OnClosedPopUpPressed);
}

// Null if there is no template or no canvas to put it on.
Engine::Ref<Engine::SceneObject> PopUpBase::InstantiateOnCanvas(const Engine::Asset<Engine::Template>& prefab) {
    const Engine::Ref<Engine::Canvas> canvas = Vovaduva::Core()->GetCanvas();
    return prefab && canvas ? prefab->Instantiate(&canvas->Object()) : nullptr;
}

void PopUpBase::DiscardWrongRoot(const Engine::Template& prefab, const std::type_info& asked,
                                 Engine::SceneObject& instance) {
    Engine::Log::Error("The pop-up template {} holds no {}", prefab.Name(), Engine::TypeNameOf(asked));
    instance.DestroyNow();
}

void PopUpBase::InitialiseBase(Engine::Action closedCallback) {
    CoreEvents::SendPopupShownEvent(*this);
    m_closedCallback = std::move(closedCallback);
    // Lets OnDestroy tell a pop-up that was counted in from one destroyed before it got this far,
    // which must not lower the count.
    m_counted = true;
    UIEvents::SendPopUpShownEvent(++*s_popupsActive);
    CoreEvents::SystemBackPressed.Subscribe(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Close() {
    // A second call, such as another tap during the outro, ends here, so the sound and the
    // callback are not repeated.
    if (std::exchange(m_closing, true)) {
        return;
    }
    if (const auto audio = Vovaduva::Audio()) {
        audio->PlaySFX(audio->AudioSoundList().ButtonNegative);
    }
    const Engine::Ref<UIAnimator> animator = GetComponent<UIAnimator>();
    // The outro calls Finish when it ends. Without an animator, or if it refuses to play, Finish
    // has to be called here or the pop-up would stay.
    if (!animator || !animator->PlayAnimation("Outro", Engine::Bind(this, &PopUpBase::Finish))) {
        Finish();
    }
    if (GetSchema()) {
        // The key becomes -1 so that later calls to GetSchema return null and do not join a new
        // event.
        Vovaduva::Analytics()->CloseEventWithKey<LmAnalytics::PlayerPopupSchema>(std::exchange(m_schemaKey, -1));
    }
}

void PopUpBase::CreateSchema() {
    // A key of 0 or more means the event exists, so calling this again keeps it.
    if (m_schemaKey < 0) {
        m_schemaKey =
            Vovaduva::Analytics()->AddEventWithKey(std::make_shared<LmAnalytics::PlayerPopupSchema>(FullTypeName()));
    }
}

std::shared_ptr<LmAnalytics::PlayerPopupSchema> PopUpBase::GetSchema() const {
    if (m_schemaKey < 0) {
        return nullptr;
    }
    // A pause sends the open event, so this may be a new one that has yet to learn its type.
    auto schema = Vovaduva::Analytics()->GetOrJoinEventWithKey<LmAnalytics::PlayerPopupSchema>(m_schemaKey);
    schema->SetPopupType(FullTypeName());
    return schema;
}

void PopUpBase::SetCloseType(std::string_view closeType) const {
    if (const auto schema = GetSchema()) {
        schema->SetCloseType(closeType);
    }
}

void PopUpBase::OnClosedPopUpPressed() {
    // A close type set earlier is kept, and "Close" is just the default.
    if (const auto schema = GetSchema(); schema && !schema->HasSetCloseType()) {
        schema->SetCloseType("Close");
    }
    Close();
}

void PopUpBase::HandleBackPressed() {
    // With two pop-ups on show the count is 2, so the back button closes neither.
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
    // Runs for a pop-up destroyed without Close too, so the count stays right. The event carries
    // the count after this one has gone: 1 if there were 2.
    if (std::exchange(m_counted, false)) {
        CoreEvents::SendPopupClosedEvent(*this);
        UIEvents::SendPopUpClosedEvent(--*s_popupsActive);
    }
}
