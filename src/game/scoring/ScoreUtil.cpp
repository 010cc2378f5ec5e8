/*
 * Gathers a round's results, moves the player's score off any tie and works out the places. The
 * list is emptied when a game starts and grows through AddPlayer. PlayerPos and GetScores both
 * sort it in place, and GetScores then shuffles it, so an order in the list lasts only until the
 * next such call. A tie is looked for only among the results already there, so the player has to
 * be added after the opponents.
 */
#include "game/scoring/ScoreUtil.h"

#include "core/utils/ListExtensions.h"
#include "game/flow/GameplayEvents.h"
#include "game/flow/Tuning.h"

namespace {

const Engine::Registration<ScoreUtil> SCORE_UTIL("ScoreUtil");

auto FindPlayer(auto& results) {
    return std::ranges::find_if(results, &ScoreUtil::ScoreObject::isPlayer);
}

} // namespace

void ScoreUtil::Init() {
    GameplayEvents::GameStarted.Subscribe(this, [this] { m_scoreObjects.clear(); });
}

void ScoreUtil::AddPlayer(bool isPlayer, std::string name, int score, Engine::Asset<Engine::Sprite> image,
                          Engine::Ref<Engine::Transform> drawing) {
    if (isPlayer) {
        // Drawn once for the whole loop: a new draw at each step could send the score back onto
        // one already found taken. With opponents at 70 and 71, a player on 70 ends at 72 going
        // up, or at 69 going down.
        const int modifier = GetScoreMod();
        while (std::ranges::find(m_scoreObjects, score, &ScoreObject::score) != m_scoreObjects.end()) {
            score += modifier;
        }
    }
    m_scoreObjects.push_back({isPlayer, std::move(name), score, 0, std::move(image), std::move(drawing)});
}

int ScoreUtil::GetScoreMod() {
    const bool isLucky = Engine::Random::Range(0, 2) == 1;
    const auto tuning = Tuning();
    return (tuning->randomPositionModifierIfUserDraw ? isLucky : tuning->movePlayerUpResultsIfDraw) ? 1 : -1;
}

int ScoreUtil::ScoreSort(const ScoreObject& x, const ScoreObject& y) {
    if (x.score != y.score) {
        return x.score > y.score ? -1 : 1;
    }
    // On equal scores the opponent ranks first: for a player `x` and an opponent `y` this is 1 - 0
    // = 1.
    return static_cast<int>(x.isPlayer) - static_cast<int>(y.isPlayer);
}

void ScoreUtil::Sort() {
    std::ranges::stable_sort(m_scoreObjects, [](const auto& x, const auto& y) { return ScoreSort(x, y) < 0; });
}

int ScoreUtil::PlayerPos() {
    Sort();
    const auto player = FindPlayer(m_scoreObjects);
    return player == m_scoreObjects.end() ? 0 : static_cast<int>(player - m_scoreObjects.begin()) + 1;
}

int ScoreUtil::PlayerScore() const {
    const auto player = FindPlayer(m_scoreObjects);
    return player == m_scoreObjects.end() ? 0 : player->score;
}

const std::vector<ScoreUtil::ScoreObject>& ScoreUtil::GetScores() {
    Sort();
    int place = 0;
    for (ScoreObject& result : m_scoreObjects) {
        // The places have to be stored before the shuffle, which destroys the ranking.
        result.pos = ++place;
    }
    ListExtensions::Shuffle(m_scoreObjects);
    if (const auto player = FindPlayer(m_scoreObjects); player != m_scoreObjects.end()) {
        // Brings the player to the front and keeps the others in their shuffled order: A, B,
        // player, C becomes player, A, B, C.
        std::rotate(m_scoreObjects.begin(), player, std::next(player));
    }
    return m_scoreObjects;
}
