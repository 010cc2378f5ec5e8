/*
 * Asks the consent question and then, after a yes, turns the same pop-up into instructions for
 * revoking. OnCreate starts with the box unticked, Configure fills in the policy and reports the
 * showing, and ticking unlocks the accept button. OnAgreePressed saves and sends the answer, then
 * either closes or calls ShowHowToRevoke. The two stages share m_text, which gathers the objects
 * that belong to the policy text so that the second stage can remove them.
 */
#include "analytics/consent/PopUpGDPR.h"

#include "analytics/named/Events.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Lumora.h"
#include "core/utils/TimeUtils.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/settings/GameSettings.h"

namespace LmGDPR {
namespace {

namespace Events = LmAnalytics::Events;
namespace Params = LmAnalytics::Params;

const Engine::Registration<PopUpGDPR> POP_UP_GDPR("LmGDPR.UI.PopUpGDPR");

bool MayRefuse() {
    return Lumora::GetGameSettings()->Require(&GameSettings::gdpr)->allowNoConsent;
}

/// Shows the key's text on the object or below it, or hides the object when there is no key.
void ShowText(const Engine::Ref<Engine::SceneObject>& object, const std::string& key) {
    Engine::SetActive(object, !key.empty());
    if (const auto text = object && !key.empty() ? object->GetComponentInChildren<Engine::Text>() : nullptr) {
        text->SetText(Lumora::GetLocalisedText(key));
    }
}

} // namespace

void PopUpGDPR::Describe(Engine::Fields<PopUpGDPR>& fields) {
    fields.Inherit<PopUpBase>()
        .Add("title", &PopUpGDPR::m_title)
        .Add("body", &PopUpGDPR::m_body)
        .Add("link", &PopUpGDPR::m_link)
        .Add("bodyPrefab", &PopUpGDPR::m_bodyPrefab)
        .Add("linkPrefab", &PopUpGDPR::m_linkPrefab)
        .Add("textGroup", &PopUpGDPR::m_textGroup)
        .Add("footer", &PopUpGDPR::m_footer)
        .Add("tick", &PopUpGDPR::m_tick)
        .Add("ok", &PopUpGDPR::m_ok)
        .Add("textOk", &PopUpGDPR::m_textOk)
        .Add("okVeil", &PopUpGDPR::m_okVeil)
        .Add("acceptGroup", &PopUpGDPR::m_acceptGroup)
        .Add("revokeGroup", &PopUpGDPR::m_revokeGroup)
        .Add("noThanks", &PopUpGDPR::m_noThanks)
        .Operation("OnLinkPressed", &PopUpGDPR::OnLinkPressed)
        .Operation("OnTickPressed", &PopUpGDPR::OnTickPressed)
        .Operation("OnAgreePressed", &PopUpGDPR::OnAgreePressed);
}

void PopUpGDPR::OnCreate() {
    CreateSchema();
    if (m_textOk) {
        m_textOkStartColor = m_textOk->GetColour();
    }
    // Must follow the reading of the label's colour, because SetTicked(false) paints the label
    // with m_textOkStartColor. The other way round, the label would lose the colour its template
    // gave it.
    SetTicked(false);
}

void PopUpGDPR::Configure(Engine::Asset<GDPRData> data) {
    m_data = std::move(data);
    if (!m_data) {
        return;
    }
    ShowText(m_title, m_data->titleKey);
    for (const GDPRData::BodyLink& entry : m_data->bodyLinks) {
        // Recognises the first entry by its address, which works only because the loop takes
        // entries by reference; a copy would never match. With three entries, the first uses
        // m_body and m_link from the template, and the other two get objects made from the
        // prefabs.
        ShowBodyLink(entry, &entry == &m_data->bodyLinks.front());
    }
    const bool mayRefuse = MayRefuse();
    Engine::SetActive(m_noThanks, mayRefuse);
    Engine::SetActive(m_footer, mayRefuse);
    Vovaduva::Analytics()->SendEvent(Events::GDPR_POPUP_SHOWN, Params::NO_CONSTENT_ALLOWED, mayRefuse);
}

void PopUpGDPR::ShowBodyLink(const GDPRData::BodyLink& entry, bool first) {
    if (!entry.bodyKey.empty()) {
        ShowText(first ? m_body : AddText(m_bodyPrefab), entry.bodyKey);
    }
    // Without a link text no link is shown, even if the entry has an address.
    if (entry.linkKey.empty()) {
        return;
    }
    // The template's own link is put in m_text too, so it goes away after a yes. m_body is left
    // out on purpose, as ShowHowToRevoke writes the instructions into it.
    const Engine::Ref<Engine::SceneObject> link = first ? m_text.emplace_back(m_link) : AddText(m_linkPrefab);
    ShowText(link, entry.linkKey);
    if (const auto button = link ? link->GetComponent<Engine::Button>() : nullptr) {
        // The address is copied into the handler, so a later click does not depend on the entry
        // that was passed in here.
        button->Clicked.Subscribe(this, [this, address = entry.link] { OnLinkPressed(address); });
    }
}

Engine::Ref<Engine::SceneObject> PopUpGDPR::AddText(const Engine::Asset<Engine::Template>& prefab) {
    // Gives null, and adds nothing to m_text, when the template lacks the prefab or the group.
    // ShowBodyLink therefore tests the link before it looks for a button.
    return prefab && m_textGroup ? m_text.emplace_back(prefab->Instantiate(m_textGroup)) : nullptr;
}

void PopUpGDPR::OnLinkPressed(const std::string& link) {
    if (!m_data || link.empty()) {
        return;
    }
    // Sent before the address is opened, since that can put the app in the background.
    Vovaduva::Analytics()->SendEvent(Events::GDPR_LINK_PRESSED,
                                     {{Params::VERSION, m_data->version}, {Params::NO_CONSTENT_ALLOWED, MayRefuse()}});
    Engine::Application::OpenUrl(link);
}

void PopUpGDPR::OnTickPressed() {
    SetTicked(!m_ticked);
}

// Keeps the tick, the veil, the button and the label in step with m_ticked, so a change of state
// should go through here and not set the field directly.
void PopUpGDPR::SetTicked(bool ticked) {
    m_ticked = ticked;
    Engine::SetActive(m_tick, ticked);
    Engine::SetActive(m_okVeil, !ticked);
    if (m_ok) {
        m_ok->SetInteractable(ticked);
    }
    if (m_textOk) {
        m_textOk->SetColour(ticked ? Engine::Colour::White() : m_textOkStartColor);
    }
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    // Without a policy there is no version to file the answer under, so the pop-up closes with
    // nothing saved or sent.
    if (!m_data) {
        Close();
        return;
    }
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    // The same time goes to the save data and to the server. GDPRManager later compares those two
    // times, and separate readings of the clock could make one answer look newer than itself.
    SavedConsent::Save(m_data->version, agreed, now);
    m_server.UpdateGDPRAgreed(m_data->version, agreed, now);
    if (agreed) {
        ShowHowToRevoke();
        Vovaduva::Analytics()->SendEvent(Events::GDPR_I_AGREE_OK_PRESSED, Params::NO_CONSTENT_ALLOWED, MayRefuse());
        // Close is not called on this branch, because the player still has to read the
        // instructions. The close type is set now so that it is in place when the pop-up does
        // close.
        SetCloseType("Agree");
    } else {
        Vovaduva::Analytics()->SendEvent(Events::GDPR_NO_THANKS_PRESSED);
        SetCloseType("No Thanks");
        Close();
    }
}

void PopUpGDPR::ShowHowToRevoke() {
    // The list is emptied before its objects are destroyed, so m_text keeps no reference to them.
    // An entry can be null when the template has no link of its own.
    for (const auto& text : std::exchange(m_text, {})) {
        if (text) {
            text->Destroy();
        }
    }
    ShowText(m_body, m_data->revokeConsentAndroidKey);
    Engine::SetActive(m_footer, false);
    Engine::SetActive(m_acceptGroup, false);
    Engine::SetActive(m_noThanks, false);
    Engine::SetActive(m_revokeGroup, true);
}

} // namespace LmGDPR
