#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "core/json/Json.h"

#include <memory>

namespace GameRequests {
class Level;
}

class ResponseObjectHandler;

namespace LmGameplay {

/// The shape of a level: one scene; a run of stages of one scene each; one stage of several chunk scenes.
enum class OrderType { LEVELS, LEVELS_WITH_STAGES, LEVELS_WITH_CHUNKS, LEVELS_WITH_STAGE_WITH_CHUNKS };

constexpr std::string_view NamesOf(OrderType) {
    return "levels levelsWithStages levelsWithChunks levelsWithStageWithChunks";
}

/// A source of levels. Past the last authored level the last few repeat in turn.
class ILevelData {
public:
    virtual ~ILevelData() = default;

    virtual std::vector<std::string> GetScenesInternal(int level, int stage) const = 0;
    virtual int LoopedLevelBuffer() const = 0;
    virtual int GetLevelSizeInternal(int level) const = 0;
    virtual std::string GetUniqueIdInternal(int level, int stage) const = 0;
    virtual void SetOrder(OrderType order) = 0;
};

/// Maps a level index past the `n` authored ones onto the last `buffer`, which repeat in order. The buffer is held
/// to 1..n, and -1 means there are no levels.
int LoopedLevel(int index, int n, int buffer);

/// Levels from the server's level records, in the server's order.
class LevelDataOrvik final : public ILevelData, public Engine::Tracked {
public:
    static constexpr std::string_view END_STAGE_TAG = "end_stage";

    /// Sends the request; a reply that the cache holds arrives inside this call.
    LevelDataOrvik();

    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) const override;
    std::string GetUniqueIdInternal(int level, int stage) const override;
    /// Groups the levels again when they are already here.
    void SetOrder(OrderType order) override;

    void SetStartEndChunk(std::string startChunk, std::string endChunk);
    /// Null outside the levels.
    std::shared_ptr<GameRequests::Level> GetServerMetadata(int level, int stage) const;
    void GetLevelsSuccess(const std::vector<std::shared_ptr<GameRequests::Level>>& levels);

private:
    void GetLevels();
    void GetLevelsSuccessCallback(const ResponseObjectHandler& objHandler);
    /// The levels that are here stay.
    void GetLevelsFailed(const Json::Table& /*error*/) {}
    void Add(std::size_t level, const std::shared_ptr<GameRequests::Level>& record, const std::string& scene);
    /// -1 when there are no levels.
    int Index(int level) const;
    const std::string* Scene(int level, int stage) const;

    std::vector<std::vector<std::string>> m_scenes;
    std::string m_startChunk;
    std::string m_endChunk;
    int m_loopedLevelBuffer = 1;
    std::vector<std::vector<std::shared_ptr<GameRequests::Level>>> m_levels;
    std::vector<std::shared_ptr<GameRequests::Level>> m_received;
    OrderType m_order = OrderType::LEVELS;
};

/// A designer's list of one scene per level.
struct SimpleSceneListData {
    struct SceneData {
        static void Describe(Engine::Fields<SceneData>& fields);
        std::string scene;
    };
    static void Describe(Engine::Fields<SimpleSceneListData>& fields);

    /// The level that stands for `levelIndex`; -1 when there are none.
    int LoopedLevel(int levelIndex, int loopedLevelbuffer) const;
    /// Empty when there are no levels.
    std::string GetScene(int levelIndex, int loopedLevelbuffer) const;

    std::string startScene;
    std::string finalScene;
    std::vector<SceneData> levels;
};

/// A designer's grading of each level's stages.
struct StageDifficultyData {
    struct LevelDifficulty {
        static void Describe(Engine::Fields<LevelDifficulty>& fields);
        std::vector<int> difficulties;
    };
    static void Describe(Engine::Fields<StageDifficultyData>& fields);

    std::vector<std::string> difficultyList = {"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;
};

/// A designer's list of several scenes per level.
struct MultiSceneListData {
    struct SceneData {
        static void Describe(Engine::Fields<SceneData>& fields);
        std::string clientId;
        std::vector<std::string> scenes;
    };
    static void Describe(Engine::Fields<MultiSceneListData>& fields);

    /// The level that stands for `levelIndex`; -1 when there are none.
    int LoopedLevel(int levelIndex, int loopedLevelbuffer) const;
    /// Null when there are no levels.
    const std::vector<std::string>* GetScenes(int levelIndex, int loopedLevelbuffer) const;
    /// Of the level that stands for `stageIndex`; empty when there are no levels.
    std::string GetClientId(int stageIndex, int loopedLevelBuffer) const;

    bool isDifficultyScaleData = false;
    Engine::Asset<StageDifficultyData> stageDifficultyData;
    std::string startScene;
    std::string inbetweenScene;
    std::string finalScene;
    std::vector<SceneData> levels;
};

/// Levels from the designer's scene lists.
class LevelDataLocal final : public Engine::Component, public ILevelData {
public:
    static void Describe(Engine::Fields<LevelDataLocal>& fields);

    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    int GetLevelSizeInternal(int level) const override;
    std::string GetUniqueIdInternal(int level, int stage) const override;
    void SetOrder(OrderType order) override { m_order = order; }

private:
    void OnCreate() override;
    int Count() const;

    int m_loopedLevelBuffer = 1;
    Engine::Asset<SimpleSceneListData> m_simpleList;
    Engine::Asset<MultiSceneListData> m_multiList;
    int m_randomSeedFudge = 0;
    OrderType m_order = OrderType::LEVELS;
};

/// Which scenes make up each level and stage, from the server's levels.
class LevelOrderManager final : public MonoSingleton<LevelOrderManager> {
public:
    /// Field: order.
    static void Describe(Engine::Fields<LevelOrderManager>& fields);

    OrderType Order() const { return m_order; }
    std::vector<std::string> GetScenes(int level, int stage) const {
        return m_levelData->GetScenesInternal(level, stage);
    }
    int GetLevelSize(int level) const { return m_levelData->GetLevelSizeInternal(level); }
    std::string GetUniqueId(int level, int stage) const { return m_levelData->GetUniqueIdInternal(level, stage); }
    /// The scenario key of a level's stage, as "l3s0".
    static std::string GetSenarioKey(int level, int stage);

private:
    void Init() override;

    OrderType m_order = OrderType::LEVELS;
    std::unique_ptr<ILevelData> m_levelData;
};

} // namespace LmGameplay
