/*
 * Picks the opponents' recordings for a round and adapts them to the player's skill. Init sorts
 * the recordings by picture and notes the lowest and highest score of each group.
 * CalculateOpponents then takes one recording per difficulty from the current picture's group,
 * aiming at a score derived from skill and tuning. OnFinish places the player's own score within
 * the same range and stores it, which feeds the skill for later rounds. Init therefore has to run
 * before the other two.
 */
#include "game/opponents/DifficultyManager.h"

#include "core/utils/ListExtensions.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Input.h"
#include "game/flow/Tuning.h"
#include "game/pictures/BucketGameplay.h"
#include "game/pictures/PictureManager.h"
#include "game/scoring/CompareImagesComputeShader.h"

namespace {

using GameplaySettings = GameSettings::GameplaySettings;

const Engine::Registration<DifficultyManager> DIFFICULTY_MANAGER("DifficultyManager");

constexpr float DEFAULT_PLAYER_LEVEL = 0.5f;
constexpr float MIN_SKILL = 0.1f;

/// A recording's name ends in an underscore and two digits.
constexpr std::size_t SUFFIX_LENGTH = 3;

float PlayerSkill() {
    const float level = Lumora::GetFloat(BucketGameplay::PLAYER_LEVEL, DEFAULT_PLAYER_LEVEL);
    const auto steps = static_cast<float>(Lumora::GetInt(BucketGameplay::DYNAMIC_DIFFICULTY));
    // The stored level is shifted by the dynamic difficulty: level 0.5 with 2 steps of 0.05 gives
    // 0.6. The result stays between 0.1 and 1.
    return Engine::Clamp(level + Tuning(&GameplaySettings::dynamicDifficulty)->increments * steps, MIN_SKILL, 1);
}

} // namespace

void DifficultyManager::Describe(Engine::Fields<DifficultyManager>& fields) {
    fields.Add("data", &DifficultyManager::m_data);
}

void DifficultyManager::Init() {
    for (const auto& recording : m_data) {
        const std::string name = recording ? recording->Name() : "";
        // Skips empty slots as well, as they get an empty name, and keeps the subtraction below
        // from wrapping.
        if (name.size() < SUFFIX_LENGTH) {
            continue;
        }
        // For "cat_07" the underscore is at index 3, so the group is "cat" and the score 7. A
        // suffix that is not a number counts as 0.
        const std::size_t underscore = name.size() - SUFFIX_LENGTH;
        const int score = Engine::Strings::Parse<int>(name.substr(underscore + 1)).value_or(0);
        ImageGroupData& group = m_sortedData[name.substr(0, underscore)];
        // The first recording sets both bounds. The test relies on the recording being added only
        // afterwards.
        group.minScore = group.drawings.empty() ? score : std::min(group.minScore, score);
        group.maxScore = group.drawings.empty() ? score : std::max(group.maxScore, score);
        group.drawings.push_back({score, recording});
    }
    Engine::Input::SetMultiTouchEnabled(false);
}

const DifficultyManager::ImageGroupData* DifficultyManager::GetCurrentGroup() const {
    const auto group = m_sortedData.find(PictureManager::Instance()->GetCurrentPicture());
    return group == m_sortedData.end() ? nullptr : &group->second;
}

void DifficultyManager::CalculateOpponents() {
    const ImageGroupData* group = GetCurrentGroup();
    const auto choose = [&](Difficulty difficulty, const auto& range) {
        // A picture without recordings leaves the opponent with no drawing, which
        // AutoDrawer::Config accepts.
        m_opponents.at(difficulty).drawing = group ? FindData(*group, range->minRange, range->maxRange) : nullptr;
    };
    // The list bars scores already taken in this round. Without clearing it, those of the previous
    // round would stay barred too.
    m_scores.clear();
    choose(EASY, Tuning(&GameplaySettings::badOpponent));
    choose(MEDIUM, Tuning(&GameplaySettings::mediumOpponent));
    choose(HARD, Tuning(&GameplaySettings::goodOpponent));
}

std::shared_ptr<DrawingData::DrawingDataContainer> DifficultyManager::FindData(const ImageGroupData& group, float min,
                                                                               float max) {
    const float skill = PlayerSkill();
    // Skill scales both ends of the tuned range. With skill 0.5 and a range of 0.6 to 0.8, the
    // share lies between 0.3 and 0.4; a share of 0.35 in a group scoring 20 to 90 gives 44.5, cut
    // to 44.
    const float share = Engine::Random::Range(skill * min, skill * max);
    const int target = Engine::TruncateToInt(
        Engine::Lerp(static_cast<float>(group.minScore), static_cast<float>(group.maxScore), share));

    const ImageData* nearest = nullptr;
    for (const ImageData& drawing : group.drawings) {
        // On a tie the earlier recording stays, since only a strictly smaller distance replaces
        // it.
        const bool isNearer = !nearest || std::abs(drawing.score - target) < std::abs(nearest->score - target);
        if (isNearer && !ListExtensions::Contains(m_scores, drawing.score)) {
            nearest = &drawing;
        }
    }
    // Happens when all scores of the group are taken: two distinct scores leave the hard opponent,
    // chosen last, without a drawing.
    if (!nearest) {
        return nullptr;
    }
    m_scores.push_back(nearest->score);
    auto drawing = DrawingData::DrawingDataContainer::FromJson(nearest->textAsset->Text());
    if (drawing) {
        // The opponent is credited with the target rather than the recording's own score: 44 is
        // stored as 0.44 and turned back into points at time-up.
        drawing->strokeData.back().SetScore(static_cast<float>(target) * 0.01f);
    }
    return drawing;
}

void DifficultyManager::SetName(int index, std::string name) {
    // An index outside the list of opponents is ignored.
    if (ListExtensions::IsValidIndex(m_opponents, index)) {
        m_opponents.at(index).name = std::move(name);
    }
}

void DifficultyManager::OnFinish() const {
    if (const ImageGroupData* group = GetCurrentGroup()) {
        const auto score = static_cast<float>(CompareImagesComputeShader::Instance()->GetScore());
        // The inverse of the step in FindData: a score of 55 between 20 and 90 gives level 0.5.
        // Without a group the stored level stays as it is.
        const float level =
            Engine::InverseLerp(static_cast<float>(group->minScore), static_cast<float>(group->maxScore), score);
        Lumora::SetFloat(BucketGameplay::PLAYER_LEVEL, level);
    }
}
