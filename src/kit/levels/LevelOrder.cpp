/*
 * Turns a level and stage number into scene names, from either of two sources. LevelDataOrvik
 * requests the ordered levels from the server when constructed and groups the reply into two
 * parallel lists according to the order type, while LevelDataLocal reads the designer's lists.
 * Both pass the level number through LoopedLevel, which repeats the last levels once the number
 * runs past the end. LevelOrderManager creates the server-backed source and gives it the order
 * type. Until a reply has filled its lists, look-ups there find no level.
 */
#include "kit/levels/LevelOrder.h"

#include "core/facade/Lumora.h"
#include "engine/base/Strings.h"
#include "records/settings/GameplaySettings.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/queue/ServerRequest.h"
#include "server/requests/LevelRequest.h"

#include <fmt/format.h>

namespace LmGameplay {
namespace {

using GameRequests::Level;
using GameRequests::LevelOrder;

constexpr int LEVELS_CACHE_TIME_OUT = 5000;
constexpr int MOST_LOOPED_LEVELS = 99'999;

const Engine::Registration<LevelDataLocal> LEVEL_DATA_LOCAL("LmGameplay.LevelDataLocal");
const Engine::Registration<LevelOrderManager> LEVEL_ORDER_MANAGER("LmGameplay.LevelOrderManager");

bool IsEndStage(const Level& level) {
    // Only the record's type is lowered, so the tag itself has to be in lower case to match.
    return Engine::Strings::ToLower(level.levelType) == LevelDataOrvik::END_STAGE_TAG;
}

void AppendIfNamed(std::vector<std::string>& scenes, const std::string& scene) {
    if (!scene.empty()) {
        scenes.push_back(scene);
    }
}

} // namespace

// Gives an index into a list of n levels, or -1 when the list is empty. A negative number counts
// as 0, and one below n is used as it is. Past the end the last `buffer` levels repeat: with n =
// 10 and a buffer of 3, index 10 gives 7, 11 gives 8, 12 gives 9 and 13 gives 7 again.
int LoopedLevel(int index, int n, int buffer) {
    if (n <= 0) {
        return -1;
    }
    if (index < n) {
        return std::max(index, 0);
    }
    // The clamp keeps the remainder below from dividing by zero and the result from going
    // negative. A buffer of 0 repeats the last level, and one larger than n repeats the whole
    // list.
    const int b = std::clamp(buffer, 1, n);
    return (n - b) + (index - n) % b;
}

// From the server

LevelDataOrvik::LevelDataOrvik() {
    // The request may go out before the buffer is set, since grouping the reply does not use the
    // buffer; it matters only at look-up.
    GetLevels();
    const auto gameplay = Lumora::GetGameSettings()->gameplaySettings;
    m_loopedLevelBuffer = gameplay ? gameplay->repeatLastXLevels : 0;
}

void LevelDataOrvik::GetLevels() {
    BaseOptions options;
    options.cacheTimeOut = LEVELS_CACHE_TIME_OUT;
    // One callback serves both reply arguments of the request. A second reply does no harm to the
    // lists, because GetLevelsSuccess clears them before filling them.
    const ReplyCallback reply = Engine::Bind(this, [this](const auto& handler) {
        if (handler) {
            GetLevelsSuccessCallback(*handler);
        }
    });
    const ErrorCallback failed = Engine::Bind(this, &LevelDataOrvik::GetLevelsFailed);
    LevelRequest::GetLevels(options, CacheSearchCriteria::Of<Level>(), {CacheSearchCriteria::Of<LevelOrder>()}, failed,
                            reply, reply);
}

void LevelDataOrvik::GetLevelsSuccessCallback(const ResponseObjectHandler& objHandler) {
    const auto order = objHandler.GetHelperObject<LevelOrder>();
    // Without an order record the levels received earlier stay in use.
    if (!order) {
        return;
    }
    std::vector<std::shared_ptr<Level>> levels;
    for (const std::string& id : order->orderedLevelIDs) {
        // An id with no matching record is left out, and the levels after it move up by one.
        if (auto level = objHandler.GetHit<Level>(id)) {
            levels.push_back(std::move(level));
        }
    }
    GetLevelsSuccess(levels);
}

// Groups the flat, ordered records into levels and stages. Take records a, b and c, where b and c
// are end stages. LEVELS gives three levels of one stage. LEVELS_WITH_STAGES gives level 0 the
// stages a and b, and level 1 the stage c. LEVELS_WITH_CHUNKS gives two levels of one stage, with
// the joined scenes "a;b;" and "c;".
void LevelDataOrvik::GetLevelsSuccess(const std::vector<std::shared_ptr<Level>>& levels) {
    // The flat list is kept so that SetOrder can group it again without another request.
    m_received = levels;
    m_levels.clear();
    m_scenes.clear();
    std::size_t index = 0;
    std::string chunk;
    for (const auto& record : levels) {
        switch (m_order) {
        case OrderType::LEVELS:
            Add(index++, record, record->clientID);
            break;
        case OrderType::LEVELS_WITH_STAGES:
            Add(index, record, record->clientID);
            // The index moves on after the record is added, so an end stage belongs to the level
            // that it closes.
            index += IsEndStage(*record) ? 1 : 0;
            break;
        case OrderType::LEVELS_WITH_CHUNKS:
            chunk += record->clientID + ";";
            if (IsEndStage(*record)) {
                // A chunked level is added when its end stage arrives, so the record kept for it
                // is that of the end stage.
                Add(index++, record, chunk);
                chunk.clear();
            }
            break;
        case OrderType::LEVELS_WITH_STAGE_WITH_CHUNKS:
            break;
        }
    }
}

void LevelDataOrvik::Add(std::size_t level, const std::shared_ptr<Level>& record, const std::string& scene) {
    // Both lists grow together, so that one index is valid in either of them.
    if (level >= m_levels.size()) {
        m_levels.resize(level + 1);
        m_scenes.resize(level + 1);
    }
    m_levels[level].push_back(record);
    m_scenes[level].push_back(scene);
}

// Before a reply the order is just remembered for the grouping to come; afterwards the received
// levels are regrouped at once.
void LevelDataOrvik::SetOrder(OrderType order) {
    m_order = order;
    if (!m_received.empty()) {
        // Passes a copy, because GetLevelsSuccess assigns its argument to m_received.
        GetLevelsSuccess(std::vector(m_received));
    }
}

void LevelDataOrvik::SetStartEndChunk(std::string startChunk, std::string endChunk) {
    m_startChunk = std::move(startChunk);
    m_endChunk = std::move(endChunk);
}

int LevelDataOrvik::Index(int level) const {
    return LoopedLevel(level, static_cast<int>(m_scenes.size()), m_loopedLevelBuffer);
}

// Only the level number loops; a stage outside the level gives null. The pointer leads into
// m_scenes, so it must not be kept across a regrouping.
const std::string* LevelDataOrvik::Scene(int level, int stage) const {
    const int index = Index(level);
    if (index < 0 || stage < 0) {
        return nullptr;
    }
    const auto& stages = m_scenes[static_cast<std::size_t>(index)];
    return static_cast<std::size_t>(stage) < stages.size() ? &stages[static_cast<std::size_t>(stage)] : nullptr;
}

std::vector<std::string> LevelDataOrvik::GetScenesInternal(int level, int stage) const {
    std::vector<std::string> scenes;
    AppendIfNamed(scenes, m_startChunk);
    if (const std::string* joined = Scene(level, stage)) {
        // A chunked scene such as "a;b;" yields a and b, and the empty part after the last
        // semicolon is dropped by AppendIfNamed. A name without a semicolon passes through whole.
        // The start and end chunks are added even when no level is found.
        for (const std::string& part : Engine::Strings::Split(*joined, ';')) {
            AppendIfNamed(scenes, part);
        }
    }
    AppendIfNamed(scenes, m_endChunk);
    return scenes;
}

// Counts stages, not scenes: a chunked level counts as 1 however many names it joins.
int LevelDataOrvik::GetLevelSizeInternal(int level) const {
    const int index = Index(level);
    return index < 0 ? 0 : static_cast<int>(m_scenes[static_cast<std::size_t>(index)].size());
}

std::string LevelDataOrvik::GetUniqueIdInternal(int level, int stage) const {
    const std::string* scene = Scene(level, stage);
    return scene ? *scene : std::string();
}

std::shared_ptr<Level> LevelDataOrvik::GetServerMetadata(int level, int stage) const {
    const int index = Index(level);
    if (index < 0 || stage < 0) {
        return nullptr;
    }
    const auto& stages = m_levels[static_cast<std::size_t>(index)];
    return static_cast<std::size_t>(stage) < stages.size() ? stages[static_cast<std::size_t>(stage)] : nullptr;
}

// From the designer's lists

void SimpleSceneListData::SceneData::Describe(Engine::Fields<SceneData>& fields) {
    fields.Add("scene", &SceneData::scene);
}

void SimpleSceneListData::Describe(Engine::Fields<SimpleSceneListData>& fields) {
    fields.Add("startScene", &SimpleSceneListData::startScene)
        .Add("finalScene", &SimpleSceneListData::finalScene)
        .Add("levels", &SimpleSceneListData::levels);
}

int SimpleSceneListData::LoopedLevel(int levelIndex, int loopedLevelbuffer) const {
    return LmGameplay::LoopedLevel(levelIndex, static_cast<int>(levels.size()), loopedLevelbuffer);
}

std::string SimpleSceneListData::GetScene(int levelIndex, int loopedLevelbuffer) const {
    const int index = LoopedLevel(levelIndex, loopedLevelbuffer);
    return index < 0 ? std::string() : levels[static_cast<std::size_t>(index)].scene;
}

void StageDifficultyData::LevelDifficulty::Describe(Engine::Fields<LevelDifficulty>& fields) {
    fields.Add("difficulties", &LevelDifficulty::difficulties);
}

void StageDifficultyData::Describe(Engine::Fields<StageDifficultyData>& fields) {
    fields.Add("difficultyList", &StageDifficultyData::difficultyList).Add("levels", &StageDifficultyData::levels);
}

void MultiSceneListData::SceneData::Describe(Engine::Fields<SceneData>& fields) {
    fields.Add("clientId", &SceneData::clientId).Add("scenes", &SceneData::scenes);
}

void MultiSceneListData::Describe(Engine::Fields<MultiSceneListData>& fields) {
    fields.Add("isDifficultyScaleData", &MultiSceneListData::isDifficultyScaleData)
        .Add("stageDifficultyData", &MultiSceneListData::stageDifficultyData)
        .Add("startScene", &MultiSceneListData::startScene)
        .Add("inbetweenScene", &MultiSceneListData::inbetweenScene)
        .Add("finalScene", &MultiSceneListData::finalScene)
        .Add("levels", &MultiSceneListData::levels);
}

int MultiSceneListData::LoopedLevel(int levelIndex, int loopedLevelbuffer) const {
    return LmGameplay::LoopedLevel(levelIndex, static_cast<int>(levels.size()), loopedLevelbuffer);
}

// Null when there are no levels; otherwise the pointer leads into this object's own list and lasts
// no longer than that.
const std::vector<std::string>* MultiSceneListData::GetScenes(int levelIndex, int loopedLevelbuffer) const {
    const int index = LoopedLevel(levelIndex, loopedLevelbuffer);
    return index < 0 ? nullptr : &levels[static_cast<std::size_t>(index)].scenes;
}

std::string MultiSceneListData::GetClientId(int stageIndex, int loopedLevelBuffer) const {
    // The number is looped as a level number here, as in GetScenes, so both pick the same entry.
    const int index = LoopedLevel(stageIndex, loopedLevelBuffer);
    return index < 0 ? std::string() : levels[static_cast<std::size_t>(index)].clientId;
}

void LevelDataLocal::Describe(Engine::Fields<LevelDataLocal>& fields) {
    fields.Add("loopedLevelBuffer", &LevelDataLocal::m_loopedLevelBuffer)
        .Add("simpleList", &LevelDataLocal::m_simpleList)
        .Add("multiList", &LevelDataLocal::m_multiList)
        .Add("randomSeedFudge", &LevelDataLocal::m_randomSeedFudge)
        .Add("order", &LevelDataLocal::m_order);
}

void LevelDataLocal::OnCreate() {
    // Cuts the buffer to the length of the list in use: 5 with three levels becomes 3. Without
    // levels it becomes 1.
    m_loopedLevelBuffer = std::clamp(std::min(m_loopedLevelBuffer, Count()), 1, MOST_LOOPED_LEVELS);
}

int LevelDataLocal::Count() const {
    if (m_order == OrderType::LEVELS) {
        return m_simpleList ? static_cast<int>(m_simpleList->levels.size()) : 0;
    }
    return m_multiList ? static_cast<int>(m_multiList->levels.size()) : 0;
}

std::vector<std::string> LevelDataLocal::GetScenesInternal(int level, int stage) const {
    std::vector<std::string> scenes;
    if (m_order == OrderType::LEVELS) {
        // An empty list gives -1, and then the start and final scenes are left out as well.
        if (m_simpleList && m_simpleList->LoopedLevel(level, m_loopedLevelBuffer) >= 0) {
            AppendIfNamed(scenes, m_simpleList->startScene);
            AppendIfNamed(scenes, m_simpleList->GetScene(level, m_loopedLevelBuffer));
            AppendIfNamed(scenes, m_simpleList->finalScene);
        }
        return scenes;
    }
    const auto* pieces = m_multiList ? m_multiList->GetScenes(level, m_loopedLevelBuffer) : nullptr;
    if (!pieces || m_order == OrderType::LEVELS_WITH_STAGE_WITH_CHUNKS) {
        return scenes;
    }
    AppendIfNamed(scenes, m_multiList->startScene);
    // With pieces a and b, stage 1 of LEVELS_WITH_STAGES gives the start scene, b and the final
    // scene. LEVELS_WITH_CHUNKS ignores the stage and gives the start scene, a, the in-between
    // scene, b and the final scene. Scenes without a name are skipped.
    if (m_order == OrderType::LEVELS_WITH_STAGES) {
        if (stage >= 0 && static_cast<std::size_t>(stage) < pieces->size()) {
            AppendIfNamed(scenes, (*pieces)[static_cast<std::size_t>(stage)]);
        }
    } else {
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            if (i > 0) {
                AppendIfNamed(scenes, m_multiList->inbetweenScene);
            }
            AppendIfNamed(scenes, (*pieces)[i]);
        }
    }
    AppendIfNamed(scenes, m_multiList->finalScene);
    return scenes;
}

// Under LEVELS a level is a single scene, so the answer is 1 without a look at the list. Otherwise
// it is the number of pieces, in the chunked order too.
int LevelDataLocal::GetLevelSizeInternal(int level) const {
    if (m_order == OrderType::LEVELS) {
        return 1;
    }
    const auto* pieces = m_multiList ? m_multiList->GetScenes(level, m_loopedLevelBuffer) : nullptr;
    return pieces ? static_cast<int>(pieces->size()) : 0;
}

std::string LevelDataLocal::GetUniqueIdInternal(int level, int stage) const {
    if (m_order == OrderType::LEVELS) {
        return m_simpleList ? m_simpleList->GetScene(level, m_loopedLevelBuffer) : std::string();
    }
    const auto* pieces = m_multiList ? m_multiList->GetScenes(level, m_loopedLevelBuffer) : nullptr;
    if (m_order != OrderType::LEVELS_WITH_CHUNKS || !pieces || stage < 0 ||
        static_cast<std::size_t>(stage) >= pieces->size()) {
        return {};
    }
    return (*pieces)[static_cast<std::size_t>(stage)];
}

// The entry point

void LevelOrderManager::Describe(Engine::Fields<LevelOrderManager>& fields) {
    fields.Add("order", &LevelOrderManager::m_order);
}

void LevelOrderManager::Init() {
    m_levelData = std::make_unique<LevelDataOrvik>();
    // Comes after construction, which has already sent the request. If a reply has arrived by now
    // its levels are regrouped; if not, the order is in place for when it does.
    m_levelData->SetOrder(m_order);
}

// Level 3, stage 1 gives "l3s1"; the letters keep pairs such as 1, 11 and 11, 1 apart.
std::string LevelOrderManager::GetSenarioKey(int level, int stage) {
    return fmt::format("l{}s{}", level, stage);
}

} // namespace LmGameplay
