#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <set>

class AssertDialog;

namespace Engine {
class Text;
}

/// Shows errors to a developer, one after another, in a dialog that pauses the game.
class AssertManager final : public Engine::Component {
public:
    struct ErrorContainer {
        std::string message;
        std::string encrypt; ///< The message's identity: its MD5 text.
    };

    /// An error that has once been ignored is dropped.
    void HandleError(std::string_view system, std::string_view message);

private:
    void TryNextAssert();
    void Show(const ErrorContainer& error);
    void OnClosed();
    void OnIgnored(const std::string& identity);

    std::deque<ErrorContainer> m_pendingErrors;
    Engine::Ref<AssertDialog> m_assertDialog;
    std::set<std::string> m_ignoreAsserts;
};

/// Shows one error, and holds the time scale at 0 until it is ignored or closed.
class AssertDialog final : public Engine::Component {
public:
    using IgnoreCallback = std::function<void(const std::string& identity)>;

    static void Describe(Engine::Fields<AssertDialog>& fields);

    void Initialise(AssertManager::ErrorContainer error, Engine::Action closedCallback, IgnoreCallback ignoreCallback);

private:
    void Ignore();
    void Close();

    Engine::Ref<Engine::Text> m_label;
    AssertManager::ErrorContainer m_errorContainer;
    float m_previousTimeScale = 1;
    Engine::Action m_closedCallback;
    IgnoreCallback m_ignoreCallback;
};
