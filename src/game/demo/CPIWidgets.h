#pragma once

#include "core/ui/UIAnimator.h"
#include "kit/controls/TouchArea.h"

/// Shows the demonstration scene's completion panel when its sequence ends.
class CPICanvas final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CPICanvas>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowLevelComplete();

    Engine::Ref<Engine::SceneObject> m_levelCompleteScreen;
};

/// The hint that asks for a finger: it goes while one is down, comes back when it lifts, and leaves for good at the
/// end of the sequence.
class CPIFTUE final : public Engine::Component {
public:
    static constexpr std::string_view ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr std::string_view ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

    static void Describe(Engine::Fields<CPIFTUE>&) {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleInput(LmGameplay::TouchArea::PressType press);
    void HandleLevelComplete();

    Engine::Ref<UIAnimator> m_uiAnimator;
};

/// The completion panel's Continue, which starts the scene again.
class CPILevelCompleteScreen final : public Engine::Component {
public:
    /// Operations: PressedContinue.
    static void Describe(Engine::Fields<CPILevelCompleteScreen>& fields);

    void PressedContinue();
};
