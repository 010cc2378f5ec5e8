#pragma once

#include "core/ui/ScreenManager.h"

class DrawingRecorder;

namespace Engine {
class Text;
}

/// The developer's screen for recording an opponent's drawing of the current picture.
class RecordDrawingScreen final : public UI::Screen {
public:
    static void Describe(Engine::Fields<RecordDrawingScreen>& fields);

private:
    void OnCreate() override;
    void OnStart() override;

    void StartClock();
    void ShowOutcome(const std::string& name, bool saved);
    void Leave();

    Engine::Ref<DrawingRecorder> m_recorder;
    Engine::Ref<Engine::Text> m_outcome; ///< Names the saved file.
};
