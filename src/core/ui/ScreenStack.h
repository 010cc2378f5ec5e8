#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/scene/Template.h"

namespace Engine {
class Canvas;
}

/// A screen's template, given by its path or as the asset.
struct ScreenModel {
    ScreenModel(Engine::Asset<Engine::Template> model) : prefab(std::move(model)) {}

    template <std::convertible_to<std::string_view> Path>
    ScreenModel(const Path& path) : prefab(Engine::Resources::Load<Engine::Template>(path)) {}

    Engine::Asset<Engine::Template> prefab;
};

/// The full-screen views on a root canvas, of which only the top one is switched on. A screen that leaves the stack is
/// switched off at once, which ends its routines, and destroyed once the frame's updates are done. A template that is
/// missing or holds no screen changes nothing and gives an empty result.
template <class Manager, class ScreenType>
class ScreenStack : public MonoSingleton<Manager> {
public:
    using ScreenRef = Engine::Ref<ScreenType>;

    static void Describe(Engine::Fields<ScreenStack>& fields);

    void SetRootCanvas(Engine::Ref<Engine::Canvas> canvas) { m_canvas = std::move(canvas); }
    const Engine::Ref<Engine::Canvas>& GetCanvas() const { return m_canvas; }
    Engine::Vector2 GetCanvasRefResolution() const;
    Engine::Vector2 GetCanvasResolution() const;

    static ScreenModel GetScreenModel(std::string_view path) { return path; }

    // With `pushBehind` the new screen is ordered just behind the one before it.
    ScreenRef PushScreen(const ScreenModel& model, bool pushBehind = false);
    ScreenRef ReplaceScreen(const ScreenModel& model, bool pushBehind = false);

    /// Keeps the lowest `stackLevel` screens.
    ScreenRef ReplaceScreenAtStackLevel(const ScreenModel& model, int stackLevel);
    ScreenRef ReplaceAllScreens(const ScreenModel& model) { return ReplaceScreenAtStackLevel(model, 0); }

    /// Gives the screen that is on top afterwards.
    ScreenRef PopScreen();

    ScreenRef GetCurrentScreen() const { return m_screenStack.empty() ? nullptr : m_screenStack.back(); }

    /// From the bottom up.
    const std::vector<ScreenRef>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }

private:
    ScreenRef CreateScreen(const ScreenModel& model, bool behindCurrent);
    ScreenRef Show(const ScreenRef& screen, int screensToKeep);
    void Swap(int screensToKeep, const ScreenRef& added);

    Engine::Ref<Engine::Canvas> m_canvas;
    std::vector<ScreenRef> m_screenStack;
};
