#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "kit/motion/GhostData.h"

namespace LmGameplay {

/// Records runs as ghost files, and loads those of a level. Recordings are written below "Resources" in the data
/// folder; they are loaded from the assets, to which a developer copies the ones worth keeping.
class GhostManager final : public MonoSingleton<GhostManager> {
public:
    /// The quickest first, the one with most frames first, or shuffled.
    enum class CompareType { TIME, FRAMES, RANDOM };
    using Ghost = std::shared_ptr<const GhostData>;

    static constexpr std::string_view FILE_EXTENSION = ".bytes";
    static constexpr std::string_view STORE_PATH = "GhostData/";
    static constexpr std::string_view RECORDING_FILE_NAME = "Track";

    static void Describe(Engine::Fields<GhostManager>& fields);

    static bool RubberBandingOnPlay() { return Instance()->m_useRubberBandingOnPlay; }

    void StartRecording(Engine::Vector3 position, const Engine::Quaternion& rotation);

    /// Call it at every step. It writes a frame when one is due, and never more than one.
    void Record(Engine::Vector3 position, const Engine::Quaternion& rotation);

    // These go into the next frame. Event numbers count modulo 32.
    void RecordEvent(int recordedEvent);
    void AddMetadata(int key, Engine::Vector3 value) { Queue({.key = key, .vector3Value = value}); }
    void AddMetadata(int key, float value) { Queue({.key = key, .floatValue = value}); }
    void AddMetadata(int key, int value) { Queue({.key = key, .integerValue = value}); }

    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }

    /// Saves the recording as the next ghost of that level.
    void FinishRecording(std::string_view id);

    /// Without folder or extension. Separators in the id are replaced.
    static std::string GhostFileName(std::string_view id, int ghostNum);

    // Among the assets.
    static bool GhostFileExists(std::string_view id, int ghostNum);
    static int FileCount(std::string_view id);

    /// The first name that neither the assets nor an earlier recording have taken.
    static std::string NextFileName(std::string_view id);

    /// Null when it is missing or damaged.
    static Ghost LoadGhostData(std::string_view fileName);

    /// Loads the level's ghosts in place of those loaded before, and returns how many there are.
    int BuildFileNamesForLevel(std::string_view levelID, CompareType compareType);
    int GetNumLoadedRecordings() const { return static_cast<int>(m_loadedGhostFiles.size()); }

    // Null for an index outside the loaded ghosts.
    Ghost GetGhostData(int index) const;
    Ghost GetAndRemoveGhostData(int index);

private:
    void Queue(const GhostData::Metadata& metadata);
    void WriteFrame(Engine::Vector3 position, const Engine::Quaternion& rotation);
    float Elapsed() const;

    float m_frameRate = 30;
    bool m_useRubberBandingOnPlay = false;
    bool m_record = false;
    bool m_paused = false;
    GhostData::Frame m_pending;
    std::vector<GhostData::Frame> m_ghostDataList;
    float m_nextFrameTime = 0;
    float m_frameDuration = 0;
    double m_recordingStartTime = 0;
    std::vector<Ghost> m_loadedGhostFiles;
};

} // namespace LmGameplay
