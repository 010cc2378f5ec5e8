/*
 * Queues reported errors and shows them one at a time in a single dialog, which is created on
 * first use and then reused. HandleError queues an error, TryNextAssert shows the next one when no
 * dialog is active, and closing or ignoring it calls back into TryNextAssert until the queue is
 * empty.
 */
#include "core/tools/AssertManager.h"

#include "core/utils/Crypto.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view DIALOG_TEMPLATE = "Prefabs/Debug/Assert";

const Engine::Registration<AssertManager> ASSERT_MANAGER("AssertManager");
const Engine::Registration<AssertDialog> ASSERT_DIALOG("AssertDialog");

} // namespace

void AssertManager::HandleError(std::string_view system, std::string_view message) {
    const std::string text = fmt::format("{}\n{}", system, message);
    const std::string identity = Encryption::CalculateMD5Hash(text);
    if (!m_ignoreAsserts.contains(identity)) {
        m_pendingErrors.push_back({text, identity});
        TryNextAssert();
    }
}

void AssertManager::TryNextAssert() {
    while (!m_pendingErrors.empty() && !(m_assertDialog && m_assertDialog->Object().IsActive())) {
        const ErrorContainer error = std::move(m_pendingErrors.front());
        m_pendingErrors.pop_front();
        // Checked again because copies may have been queued before the user chose to ignore: of
        // three equal errors, ignoring the first drops the other two.
        if (!m_ignoreAsserts.contains(error.encrypt)) {
            Show(error);
        }
    }
}

void AssertManager::Show(const ErrorContainer& error) {
    if (!m_assertDialog) {
        const auto dialog = Engine::Resources::Load<Engine::Template>(DIALOG_TEMPLATE);
        m_assertDialog = dialog ? dialog->Instantiate<AssertDialog>() : nullptr;
    }
    if (m_assertDialog) {
        Engine::SetActive(m_assertDialog, true);
        m_assertDialog->Initialise(error, Engine::Bind(this, &AssertManager::OnClosed),
                                   Engine::Bind(this, &AssertManager::OnIgnored));
    }
}

void AssertManager::OnClosed() {
    // The dialog must be inactive first, or TryNextAssert would take it as still busy and show
    // nothing.
    Engine::SetActive(m_assertDialog, false);
    TryNextAssert();
}

void AssertManager::OnIgnored(const std::string& identity) {
    m_ignoreAsserts.insert(identity);
    OnClosed();
}

void AssertDialog::Describe(Engine::Fields<AssertDialog>& fields) {
    fields.Add("label", &AssertDialog::m_label);
    fields.Operation("Ignore", &AssertDialog::Ignore);
    fields.Operation("Close", &AssertDialog::Close);
}

void AssertDialog::Initialise(AssertManager::ErrorContainer error, Engine::Action closedCallback,
                              IgnoreCallback ignoreCallback) {
    m_errorContainer = std::move(error);
    m_closedCallback = std::move(closedCallback);
    m_ignoreCallback = std::move(ignoreCallback);
    m_label->SetText(m_errorContainer.message);
    m_previousTimeScale = Engine::Time::Scale();
    Engine::Time::SetScale(0);
}

void AssertDialog::Ignore() {
    // The scale is restored before the callback, which may show the next error in this dialog at
    // once. Its Initialise then saves the real scale, say 1; in the other order it would save 0
    // and the game would stay paused.
    Engine::Time::SetScale(m_previousTimeScale);
    // The identity is passed as a copy because the next Initialise overwrites m_errorContainer
    // during this call.
    Engine::CallOnce(m_ignoreCallback, std::string(m_errorContainer.encrypt));
}

void AssertDialog::Close() {
    Engine::Time::SetScale(m_previousTimeScale);
    Engine::CallOnce(m_closedCallback);
}
