#pragma once

#include "ads/house/display/XPromoState.h"

namespace LmXPromo {

class XPromoAd;

/// How a showing is reported. It ends in one call of `failed` or `finished`; skipping the last stage finishes it.
struct DisplayCallbacks {
    Engine::Action failed;
    Engine::Action skipped;
    Engine::Action finished;
    Engine::Action clicked;
};

/// Runs the stages of one showing in turn, and reports where each was touched. It starts at once.
class XPromoStateMachineManager final : private XPromoState::IDelegate {
public:
    using Stages = std::vector<std::unique_ptr<XPromoState>>;

    XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, Stages stateList,
                              DisplayCallbacks callbacks);
    ~XPromoStateMachineManager() override = default;

private:
    void OnStageSkipped(const std::string& appData) override;
    void OnStageExit(const std::string& appData) override;
    void OnStageFailed() override { Engine::CallIfSet(m_callbacks.failed); }
    void OnUrlOpened(const std::string& appData) override;

    /// Starts the next stage, or calls `whenNoneIsLeft`.
    void ChangeState(const Engine::Action& whenNoneIsLeft);
    void SendTouches(const std::string& appData) const;

    std::string m_appAdId;
    std::string m_adUniqueId;
    Stages m_stateList;
    DisplayCallbacks m_callbacks;
    std::size_t m_stateIndex = 0;    ///< How many stages have been started.
    int m_statePreliminaryIndex = 0; ///< The calls to action of the stage on screen.
};

/// The display of one chosen ad: prepared ahead of time, and shown at most once. It must not be released from within
/// one of its callbacks.
class DisplayDriverManager {
public:
    /// Builds the stages. Calls `failed`, inside this call, when one of them cannot be shown or could never end.
    void InitializeCrossPromo(const XPromoAd& ad, const Engine::Action& failed);

    void DisplayCrossPromo(const std::string& adUniqueId, DisplayCallbacks callbacks);

private:
    std::string m_appAdId;
    XPromoStateMachineManager::Stages m_stateList;
    std::unique_ptr<XPromoStateMachineManager> m_stateMachine;
};

} // namespace LmXPromo
