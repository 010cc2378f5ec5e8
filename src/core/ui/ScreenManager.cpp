/*
 * Keeps two separate stacks of full-screen views, one for the game and one for the framework, on
 * the same template code. Push, replace and pop differ in how many of the lowest screens they
 * keep: the first two build the new screen with CreateScreen and hand that number to Show, which
 * calls Swap, while PopScreen calls Swap directly. Swap alone changes the stack and decides which
 * screen is switched on. A new screen is built before anything is removed, so a failed template
 * leaves the stack as it was.
 */
#include "core/ui/ScreenManager.h"

#include "core/ui/UIAnimator.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"

template <class Manager, class ScreenType>
void ScreenStack<Manager, ScreenType>::Describe(Engine::Fields<ScreenStack>& fields) {
    fields.Add("canvas", &ScreenStack::m_canvas);
}

template <class Manager, class ScreenType>
Engine::Vector2 ScreenStack<Manager, ScreenType>::GetCanvasRefResolution() const {
    return m_canvas ? m_canvas->ReferenceResolution() : Engine::Vector2(0);
}

template <class Manager, class ScreenType>
Engine::Vector2 ScreenStack<Manager, ScreenType>::GetCanvasResolution() const {
    return m_canvas ? m_canvas->GetRect().Size() : Engine::Vector2(0);
}

template <class Manager, class ScreenType>
auto ScreenStack<Manager, ScreenType>::PushScreen(const ScreenModel& model, bool pushBehind) -> ScreenRef {
    const ScreenRef screen = CreateScreen(model, pushBehind);
    return Show(screen, GetScreenStackCount());
}

template <class Manager, class ScreenType>
auto ScreenStack<Manager, ScreenType>::ReplaceScreen(const ScreenModel& model, bool pushBehind) -> ScreenRef {
    const ScreenRef screen = CreateScreen(model, pushBehind);
    // On an empty stack this passes -1, which Swap raises to 0, so the call then acts as a push.
    return Show(screen, GetScreenStackCount() - 1);
}

template <class Manager, class ScreenType>
auto ScreenStack<Manager, ScreenType>::ReplaceScreenAtStackLevel(const ScreenModel& model, int stackLevel)
    -> ScreenRef {
    // With A, B, C on the stack and level 1, B and C go and the stack becomes A, new. A level
    // above the count removes nothing.
    return Show(CreateScreen(model, false), stackLevel);
}

template <class Manager, class ScreenType>
auto ScreenStack<Manager, ScreenType>::PopScreen() -> ScreenRef {
    // On an empty stack nothing is removed and the result is empty.
    Swap(GetScreenStackCount() - 1, nullptr);
    return GetCurrentScreen();
}

template <class Manager, class ScreenType>
auto ScreenStack<Manager, ScreenType>::CreateScreen(const ScreenModel& model, bool behindCurrent) -> ScreenRef {
    const Engine::Ref<Engine::SceneObject> parent = m_canvas ? &m_canvas->Object() : nullptr;
    const Engine::Ref<Engine::SceneObject> instance = model.prefab ? model.prefab->Instantiate(parent) : nullptr;
    if (!instance) {
        return nullptr;
    }
    ScreenRef screen = instance->GetComponent<ScreenType>();
    if (!screen) {
        Engine::Log::Error("The template {} holds no screen", instance->Name());
        instance->DestroyNow();
    } else if (const ScreenRef current = behindCurrent ? GetCurrentScreen() : nullptr) {
        // Taking the current screen's index moves that one up: with the current at 2, the new
        // screen gets 2 and the current 3.
        instance->SetSiblingIndex(current->Object().SiblingIndex());
    }
    return screen;
}

template <class Manager, class ScreenType>
auto ScreenStack<Manager, ScreenType>::Show(const ScreenRef& screen, int screensToKeep) -> ScreenRef {
    if (screen) {
        Swap(screensToKeep, screen);
    }
    return screen;
}

template <class Manager, class ScreenType>
void ScreenStack<Manager, ScreenType>::Swap(int screensToKeep, const ScreenRef& added) {
    // Remembered now, since the loop may take it off the stack.
    const ScreenRef previous = GetCurrentScreen();
    while (GetScreenStackCount() > std::max(screensToKeep, 0)) {
        if (const ScreenRef leaving = GetCurrentScreen()) {
            leaving->Object().Destroy();
        }
        // An empty entry is popped as well, or the loop would not end.
        m_screenStack.pop_back();
    }
    if (added) {
        m_screenStack.push_back(added);
    }
    // Lower screens need no change: each was switched off when another covered it.
    Engine::SetActive(previous, false);
    Engine::SetActive(GetCurrentScreen(), true);
}

// The member definitions are in this source file, so a further manager needs its own line here to
// link.
template class ScreenStack<UI::ScreenManager, UI::Screen>;
template class ScreenStack<LmUserInterface::ScreenManager, LmUserInterface::Screen>;

namespace {

const Engine::Registration<UI::Screen> SCREEN("UI.Screen");
const Engine::Registration<UI::ScreenManager> SCREEN_MANAGER("UI.ScreenManager");
const Engine::Registration<LmUserInterface::Screen> FRAMEWORK_SCREEN("LmUserInterface.Screen");
const Engine::Registration<LmUserInterface::ScreenManager> FRAMEWORK_SCREEN_MANAGER("LmUserInterface.ScreenManager");

} // namespace

void UI::Screen::Describe(Engine::Fields<Screen>& fields) {
    fields.Add("screenID", &Screen::m_screenID)
        .Add("uiAnimator", &Screen::m_uiAnimator)
        .Operation("OnBackPressed", &Screen::OnBackPressed)
        .Operation("OnBlackClicked", &Screen::OnBlackClicked);
}

void UI::Screen::OnBackPressed() {
    ScreenManager::Instance()->PopScreen();
}

void UI::Screen::OnBlackClicked() {
    ScreenManager::Instance()->PopScreen();
}

void LmUserInterface::Screen::Describe(Engine::Fields<Screen>& fields) {
    fields.Operation("OnBackPressed", &Screen::OnBackPressed).Operation("OnBlackClicked", &Screen::OnBlackClicked);
}

// ScreenManager is looked up in this namespace, so this pops the framework's stack and leaves the
// game's alone.
void LmUserInterface::Screen::OnBackPressed() {
    ScreenManager::Instance()->PopScreen();
}

void LmUserInterface::Screen::OnBlackClicked() {
    ScreenManager::Instance()->PopScreen();
}
