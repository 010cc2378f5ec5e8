/*
 * Samples an object's pose into frames, saves them as a numbered ghost file, and loads a level's
 * ghosts for replay. StartRecording opens a run, Record adds frames on a fixed schedule, and
 * FinishRecording names and writes the file. Events and metadata gather in a pending frame until
 * the next one is written. Loading looks only at the assets, where a level's ghosts are numbered
 * from 0 without gaps.
 */
#include "kit/motion/GhostManager.h"

#include "core/utils/ListExtensions.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

namespace LmGameplay {

using namespace Engine;

namespace {

const Registration<GhostManager> GHOST_MANAGER("LmGameplay.GhostManager");

Asset<TextAsset> FindResource(std::string_view fileName) {
    // Assets are looked up without the extension, as in GhostData/Track_l3_g0, while OutputFile
    // adds it.
    return Resources::Load<TextAsset>(fmt::format("{}{}", GhostManager::STORE_PATH, fileName));
}

std::filesystem::path OutputFile(std::string_view fileName) {
    return Engine::Application::DataFolder() / "Resources" /
           fmt::format("{}{}{}", GhostManager::STORE_PATH, fileName, GhostManager::FILE_EXTENSION);
}

} // namespace

void GhostManager::Describe(Fields<GhostManager>& fields) {
    fields.Add("frameRate", &GhostManager::m_frameRate)
        .Add("useRubberBandingOnPlay", &GhostManager::m_useRubberBandingOnPlay);
}

void GhostManager::StartRecording(Vector3 position, const Quaternion& rotation) {
    m_ghostDataList.clear();
    // Emptied before the first frame is written, or events left over from an earlier run would
    // land in it.
    m_pending = {};
    WriteFrame(position, rotation);
    m_record = true;
    m_frameDuration = Ratio(1, m_frameRate);
    m_nextFrameTime = m_frameDuration;
    m_recordingStartTime = Time::Now();
}

void GhostManager::Record(Vector3 position, const Quaternion& rotation) {
    if (m_record && !m_paused && m_nextFrameTime < Elapsed()) {
        WriteFrame(position, rotation);
        // Advances from the due time and not from now, so lateness does not add up. At 30 frames a
        // second, a frame due at 0.033 but written at 0.040 is still followed by one due at 0.067.
        m_nextFrameTime += m_frameDuration;
    }
}

void GhostManager::RecordEvent(int recordedEvent) {
    if (m_record) {
        // The unsigned cast keeps the shift within 0 to 31, even for a negative number: 33 sets
        // bit 1 and -1 sets bit 31. An event repeated before the next frame is kept once.
        m_pending.events |= 1U << (static_cast<std::uint32_t>(recordedEvent) % 32);
    }
}

void GhostManager::Queue(const GhostData::Metadata& metadata) {
    if (m_record) {
        m_pending.metadata.push_back(metadata);
    }
}

void GhostManager::WriteFrame(Vector3 position, const Quaternion& rotation) {
    m_pending.position = position;
    m_pending.rotation = rotation;
    // The exchange leaves an empty pending frame, so an event or metadata entry goes into one
    // frame only.
    m_ghostDataList.push_back(std::exchange(m_pending, {}));
}

float GhostManager::Elapsed() const {
    // Subtracted as doubles and narrowed afterwards, so that short intervals stay exact however
    // long the clock has run.
    return static_cast<float>(Time::Now() - m_recordingStartTime);
}

void GhostManager::FinishRecording(std::string_view id) {
    // Ends the recording and tests it in one step, so a second call writes nothing.
    if (!std::exchange(m_record, false)) {
        return;
    }
    const GhostData ghost{NextFileName(id), Elapsed(), m_frameRate, std::exchange(m_ghostDataList, {})};
    const std::filesystem::path file = OutputFile(ghost.fileName);
    Log::Info("{}", file.string());
    if (!Files().Write(file, ghost.ToJson())) {
        Log::Warning("{}\n Cannot {} file.", file.string(), Files().Exists(file.parent_path()) ? "write to" : "create");
    }
}

std::string GhostManager::GhostFileName(std::string_view id, int ghostNum) {
    return ToSafeFileName(fmt::format("{}_l{}_g{}", RECORDING_FILE_NAME, id, ghostNum));
}

bool GhostManager::GhostFileExists(std::string_view id, int ghostNum) {
    return FindResource(GhostFileName(id, ghostNum)) != nullptr;
}

int GhostManager::FileCount(std::string_view id) {
    int count = 0;
    // Stops at the first gap: with ghosts 0, 1 and 3 the count is 2.
    while (GhostFileExists(id, count)) {
        ++count;
    }
    return count;
}

std::string GhostManager::NextFileName(std::string_view id) {
    int number = 0;
    // The output folder is checked too, since a new recording is not among the assets until it is
    // copied there. With 0 in the assets and 1 in the folder, the next is 2.
    while (GhostFileExists(id, number) || Files().Exists(OutputFile(GhostFileName(id, number)))) {
        ++number;
    }
    return GhostFileName(id, number);
}

GhostManager::Ghost GhostManager::LoadGhostData(std::string_view fileName) {
    const Asset<TextAsset> file = FindResource(fileName);
    std::optional<GhostData> ghost = file ? GhostData::FromJson(file->Text()) : std::nullopt;
    return ghost ? std::make_shared<const GhostData>(std::move(*ghost)) : nullptr;
}

int GhostManager::BuildFileNamesForLevel(std::string_view levelID, CompareType compareType) {
    m_loadedGhostFiles.clear();
    for (int number = 0; GhostFileExists(levelID, number); ++number) {
        // A damaged file is passed over without ending the search, so the result can be lower than
        // FileCount.
        if (Ghost ghost = LoadGhostData(GhostFileName(levelID, number))) {
            m_loadedGhostFiles.push_back(std::move(ghost));
        }
    }
    if (compareType == CompareType::TIME) {
        // The projection reads the member through the shared pointer. Being stable, the sort
        // leaves ghosts with equal times in the order of their numbers.
        std::ranges::stable_sort(m_loadedGhostFiles, {}, &GhostData::recordingTime);
    } else if (compareType == CompareType::FRAMES) {
        std::ranges::stable_sort(m_loadedGhostFiles, std::greater(),
                                 [](const Ghost& ghost) { return ghost->frames.size(); });
    } else if (compareType == CompareType::RANDOM) {
        ListExtensions::Shuffle(m_loadedGhostFiles);
    }
    return GetNumLoadedRecordings();
}

GhostManager::Ghost GhostManager::GetGhostData(int index) const {
    return ListExtensions::IsValidIndex(m_loadedGhostFiles, index) ? m_loadedGhostFiles[index] : nullptr;
}

GhostManager::Ghost GhostManager::GetAndRemoveGhostData(int index) {
    Ghost ghost = GetGhostData(index);
    // A null check is enough to guard the erase, because the list holds no null ghosts. Later
    // ghosts move down by one index.
    if (ghost) {
        m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    }
    return ghost;
}

} // namespace LmGameplay
