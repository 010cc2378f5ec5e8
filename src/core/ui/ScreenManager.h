#pragma once

#include "core/ui/ScreenStack.h"

class UIAnimator;

namespace UI {

enum class ScreenID {
    NONE,
    START_SCREEN,
    GAMEPLAY_SCREEN,
    SHOP_SCREEN,
    CHALLENGES_SCREEN,
    ENDLESS_CUP_SELECTION_SCREEN,
    CHALLENGES_MAP_SCREEN,
    XP_REWARD_SCREEN,
    RESULT_SCREEN,
    MULTIPLAYER_LOBBY,
    MULTIPLAYER_GAMEPLAY_SCREEN,
    MULTIPLAYER_GAMEOVER_SCREEN,
    NUM
};

constexpr std::string_view NamesOf(ScreenID) {
    return "none startScreen gameplayScreen shopScreen challengesScreen endlessCupSelectionScreen challengesMapScreen "
           "xpRewardScreen resultScreen multiplayerLobby multiplayerGameplayScreen multiplayerGameoverScreen";
}

/// Base of the game's full-screen views.
class Screen : public Engine::Component {
public:
    static void Describe(Engine::Fields<Screen>& fields);

    ScreenID GetScreenID() const { return m_screenID; }

    // For a back button and for the backdrop. Both pop the top screen.
    virtual void OnBackPressed();
    virtual void OnBlackClicked();

protected:
    Engine::Ref<UIAnimator> m_uiAnimator;

private:
    ScreenID m_screenID = ScreenID::NONE;
};

/// The stack that the game's screens are on.
class ScreenManager final : public ScreenStack<ScreenManager, Screen> {};

} // namespace UI

namespace LmUserInterface {

/// Base of the full-screen views of the framework's own stack.
class Screen : public Engine::Component {
public:
    /// Operations: OnBackPressed, OnBlackClicked.
    static void Describe(Engine::Fields<Screen>& fields);

    virtual void OnBackPressed();
    virtual void OnBlackClicked();
};

/// A second stack, whose canvas is set in the scene.
class ScreenManager final : public ScreenStack<ScreenManager, Screen> {};

} // namespace LmUserInterface
