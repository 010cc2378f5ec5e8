/*
 * Recordings are written as text files to a folder under the data folder, while loading reads a
 * folder of the same name among the resources. A newly saved recording is therefore not what
 * TextResourceLoadSync finds.
 */
#include "game/recording/DataManager.h"

#include "core/facade/Lumora.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/runtime/Application.h"
#include "game/pictures/BucketGameplay.h"

#include <fmt/format.h>

namespace DataManager {

bool SaveDrawingData(std::string_view data, const std::string& fileName) {
    // The name holds a picture id, which the server may have chosen.
    if (!Engine::IsSafeFileName(fileName)) {
        Engine::Log::Warning("A recording was not saved, because its name is no file name");
        return false;
    }
    const auto path = Engine::Application::DataFolder() / FOLDER_NAME / (fileName + ".txt");
    // An existing recording is never overwritten; the caller gets false instead.
    if (Engine::Files().Exists(path) || !Engine::Files().Write(path, data)) {
        return false;
    }
    // Remembered only after a successful write, so the key does not name a failed one.
    Lumora::SetString(BucketGameplay::LAST_DRAWING_FILENAME, fileName);
    return true;
}

// The arguments are taken by value because the routine uses them after its first wait, when the
// caller's own may be gone.
Engine::Routine TextResourceLoadSync(std::string fileName, int /*targetAccuracy*/, LoadFinished loadFinished) {
    co_await Engine::NextFrame();
    const auto recording = Engine::Resources::Load<Engine::TextAsset>(fmt::format("{}/{}", FOLDER_NAME, fileName));
    Engine::CallIfSet(loadFinished,
                      recording ? DrawingData::DrawingDataContainer::FromJson(recording->Text()) : nullptr);
}

} // namespace DataManager
