#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "records/settings/GameplaySettings.h"

/// The state of the tutorial, in which the player paints a pink target and then a blue one. Only its completion is
/// saved: a restart before that begins at stage one again.
class FTUEManager final : public MonoSingleton<FTUEManager> {
public:
    enum FTUEStage { STAGE_ONE = 1, STAGE_TWO = 2 };

    static bool HasCompletedFirstGame();
    static void CompletedFirstGame();

    /// Null when the settings in force have no tutorial block.
    static std::shared_ptr<const GameSettings::GameplaySettings::FTUESettings> Settings();

    /// The last stage completed on this device, or 0.
    static int GetStage();

    bool HasCompletedStageOne() const { return m_firstStageComplete; }

    /// Ends the current stage, and with the second one the tutorial.
    void CompleteStage();

private:
    void CompletedFTUE(int stage);

    bool m_firstStageComplete = false;
};
