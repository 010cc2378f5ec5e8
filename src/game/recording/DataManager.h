#pragma once

#include "engine/scene/Routine.h"
#include "game/recording/DrawingData.h"

#include <functional>

/// Stores new recordings in the data folder, and loads the shipped ones.
namespace DataManager {

constexpr std::string_view FOLDER_NAME = "DrawingData";

/// False when the name is not a plain file name, a recording of that name exists, or the file cannot be written.
bool SaveDrawingData(std::string_view data, const std::string& fileName);

using LoadFinished = std::function<void(std::shared_ptr<DrawingData::DrawingDataContainer>)>;

/// Calls back in the next frame, with null when there is no such recording or it is no drawing.
Engine::Routine TextResourceLoadSync(std::string fileName, int targetAccuracy, LoadFinished loadFinished);

inline void ClearData() {}

} // namespace DataManager
