#pragma once

#include "core/ui/ScreenManager.h"

namespace Engine {
class Image;
class InputField;
class Text;
} // namespace Engine

/// The home screen: the player's level, name and last drawing, and the way into a round.
class StartScreen final : public UI::Screen {
public:
    static void Describe(Engine::Fields<StartScreen>& fields);

    void StartGame();
    void StartDebug();
    void NameEditFieldEditEnd(const std::string& name);

private:
    void OnStart() override;
    void ShowName() const;

    Engine::Ref<Engine::Image> m_imageBarFill;
    Engine::Ref<Engine::Text> m_currentLevel;
    Engine::Ref<Engine::Text> m_nextLevel;
    Engine::Ref<Engine::Image> m_lastImageDrawn;
    Engine::Ref<Engine::Transform> m_ambientContainer;
    Engine::Ref<Engine::Text> m_placeHolderName; ///< What the name field shows until something is typed.
    Engine::Ref<Engine::SceneObject> m_developerButton;
};

/// Shows a recorded drawing, all at once, on the background colour of its picture.
class StartScreenAutoDraw final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StartScreenAutoDraw>& fields);

private:
    void OnStart() override;
    void DrawSegment(Engine::Vector2 from, Engine::Vector2 to, Engine::Colour colour);

    Engine::Asset<Engine::Template> m_line;
    Engine::Ref<Engine::SceneObject> m_drawAreaParent;
    Engine::Ref<Engine::RectTransform> m_drawAreaScale;
    Engine::Asset<Engine::TextAsset> m_backUpDrawing;
    Engine::Ref<Engine::Image> m_bg;
    int m_layer = 100; ///< The sorting order of the next segment.
};

/// A rosette with the player's place in the last round.
class RibbonUI final : public Engine::Component {
public:
    struct ColourConfig {
        static void Describe(Engine::Fields<ColourConfig>& fields);

        int position = 0;
        Engine::Colour ribbonMain;
        Engine::Colour circle;
    };

    static void Describe(Engine::Fields<RibbonUI>& fields);

    static std::string GetFormattedPosition(int pos);

private:
    static constexpr int DEFAULT_POS = 1;

    void OnCreate() override;

    std::vector<ColourConfig> m_ribbonColour;
    Engine::Ref<Engine::Image> m_main;
    Engine::Ref<Engine::Image> m_circle;
    Engine::Ref<Engine::Text> m_positionText;
};
