#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Transform.h"
#include "game/recording/DrawingData.h"

class UserDrawer;

/// Records what is drawn on a board, and saves it under its picture and score when time is up. A stroke that is still
/// being drawn then is left out.
class DrawingRecorder final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DrawingRecorder>& fields);

    /// Raised after time-up with the recording's name, and whether it could be saved.
    Engine::Event<const std::string&, bool> Finished;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void RecordPoint();
    void EndStroke();
    void ForgetColours();
    void HandleTimeUp();
    Engine::Routine SaveOnceScored();
    bool SaveData(const std::string& name);

    Engine::Ref<UserDrawer> m_userDrawer;
    Engine::Ref<Engine::RectTransform> m_drawArea;

    std::vector<DrawingData> m_drawingData;
    std::vector<Engine::Colour> m_coloursUsed;
    std::optional<DrawingData> m_currentData;
};
