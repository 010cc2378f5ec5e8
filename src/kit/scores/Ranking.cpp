/*
 * Keeps one shared list of contestants in order of points and draws it as rows on screen. Players
 * enter the list when created and leave it when destroyed. A change of points just sets a flag on
 * the ranking instance; the late update then sorts the list once and raises RankingChanged. One
 * widget builds its rows a single time from that list, while the other subscribes to the event and
 * refills a fixed set of rows.
 */
#include "kit/scores/Ranking.h"

#include "core/facade/Lumora.h"
#include "core/utils/DictionaryOrder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace LmGameplay {
namespace {

const Engine::Registration<Ranking> RANKING("LmGameplay.Ranking");
const Engine::Registration<RankedPlayer> RANKED_PLAYER("LmGameplay.RankedPlayer");
const Engine::Registration<RankingCell> RANKING_CELL("LmGameplay.RankingCell");
const Engine::Registration<RankingWidget> RANKING_WIDGET("LmGameplay.RankingWidget");
const Engine::Registration<RealTimeRankingWidget> REAL_TIME_RANKING_WIDGET("LmGameplay.RealTimeRankingWidget");

} // namespace

// A second registration of the same player neither adds a row nor asks for a sort. A new player
// goes to the end of the list and moves to its place in the next late update.
void Ranking::RegisterElement(RankedPlayer& player) {
    auto& list = *s_ranking;
    if (std::ranges::find(list, Engine::Ref<RankedPlayer>(&player)) == list.end()) {
        list.emplace_back(&player);
        ScoreChanged();
    }
}

// Also drops entries whose player is already gone. Removal leaves the others in their order, so it
// asks for no sort and raises no event.
void Ranking::DeregisterElement(const RankedPlayer& player) {
    std::erase_if(*s_ranking, [&](const auto& entry) { return !entry || entry.Get() == &player; });
}

void Ranking::ScoreChanged() {
    if (const auto instance = Instance()) {
        instance->m_scoreChanged = true;
    }
}

bool Ranking::Compare(const RankedPlayer& x, const RankedPlayer& y) const {
    if (x.Points() != y.Points()) {
        return x.Points() > y.Points();
    }
    if (&x == &y) {
        return false;
    }
    if (x.IsLocalPlayer() != y.IsLocalPlayer()) {
        return x.IsLocalPlayer();
    }
    // Two tied local players, like two tied others, go by name, so that the order stays strict.
    static const DictionaryOrder ORDER;
    // The names are passed swapped, which puts the later name first: with equal points, Zoe stands
    // above Adam.
    return ORDER(y.Name(), x.Name());
}

void Ranking::OnLateUpdate() {
    // The flag is cleared before the sort and the event, so a score that a subscriber changes
    // while handling the event is kept for the next late update.
    if (!std::exchange(m_scoreChanged, false)) {
        return;
    }
    auto& list = *s_ranking;
    // Compare dereferences both entries, so the expired ones have to go before the sort.
    std::erase_if(list, [](const auto& entry) { return !entry; });
    std::ranges::stable_sort(list, [this](const auto& x, const auto& y) { return Compare(*x, *y); });
    SendRankingChangedEvent();
}

void RankedPlayer::Describe(Engine::Fields<RankedPlayer>& fields) {
    fields.Add("points", &RankedPlayer::m_points)
        .Add("name", &RankedPlayer::m_name)
        .Add("isLocalPlayer", &RankedPlayer::m_isLocalPlayer);
}

void RankedPlayer::Init(const std::string& name, bool isLocalPlayer) {
    m_name = name;
    m_isLocalPlayer = isLocalPlayer;
    m_points = 0;
}

void RankedPlayer::AddPoints(int points) {
    m_points = Engine::SaturatingAdd(m_points, points);
    Ranking::ScoreChanged();
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    Ranking::ScoreChanged();
}

void RankingCell::Describe(Engine::Fields<RankingCell>& fields) {
    fields.Add("pointsFormat", &RankingCell::m_pointsFormat)
        .Add("useLocalisation", &RankingCell::m_useLocalisation)
        .Add("background", &RankingCell::m_background)
        .Add("icon", &RankingCell::m_icon)
        .Add("nameText", &RankingCell::m_nameText)
        .Add("pointsText", &RankingCell::m_pointsText)
        .Add("positionText", &RankingCell::m_positionText)
        .Add("fontSizeChangePerPosition", &RankingCell::m_fontSizeChangePerPosition)
        .Add("colorLocalPlayerDifferent", &RankingCell::m_colorLocalPlayerDifferent)
        .Add("otherBackgroundColor", &RankingCell::m_otherBackgroundColor)
        .Add("playeBackgroundrColor", &RankingCell::m_playeBackgroundrColor)
        .Add("otherTextColor", &RankingCell::m_otherTextColor)
        .Add("playerTextColor", &RankingCell::m_playerTextColor)
        .Add("colorWinningPositions", &RankingCell::m_colorWinningPositions)
        .Add("firstColor", &RankingCell::m_firstColor)
        .Add("secondColor", &RankingCell::m_secondColor)
        .Add("thirdColor", &RankingCell::m_thirdColor)
        .Add("normalColor", &RankingCell::m_normalColor);
}

// May run again on the same cell, as it does on a real-time refresh. The name and position texts
// must be set; the points text, background and icon may be missing.
void RankingCell::Init(const RankedPlayer& player, int position) {
    m_nameText->SetText(player.Name());
    if (m_pointsText) {
        m_pointsText->SetText(TextFormat::Format(Lumora::GetLocalisedText(m_pointsFormat), player.Points()));
    }
    if (m_colorLocalPlayerDifferent) {
        const bool local = player.IsLocalPlayer();
        if (m_background) {
            m_background->SetColour(local ? m_playeBackgroundrColor : m_otherBackgroundColor);
        }
        m_nameText->SetColour(local ? m_playerTextColor : m_otherTextColor);
    }
    m_positionText->SetText(std::to_string(position + 1));
    // A negative size means that the font size has not been read yet. It is read once, because the
    // line below overwrites it and a second reading would shrink the name further at each refresh.
    // With size 30 and a change of 4, position 2 gives 30 - 8 = 22 every time.
    if (m_nameSize < 0) {
        m_nameSize = m_nameText->FontSize();
    }
    m_nameText->SetFontSize(m_nameSize - static_cast<float>(position * m_fontSizeChangePerPosition));
    if (m_colorWinningPositions && m_icon) {
        const Engine::Colour colours[] = {m_firstColor, m_secondColor, m_thirdColor};
        m_icon->SetColour(position >= 0 && position < 3 ? colours[position] : m_normalColor);
    }
}

void RankingWidget::Describe(Engine::Fields<RankingWidget>& fields) {
    fields.Add("cellModel", &RankingWidget::m_cellModel).Add("layout", &RankingWidget::m_layout);
}

void RankingWidget::OnStart() {
    int position = 0;
    for (const auto& player : Ranking::RankedPlayers()) {
        // Expired entries are skipped without using up a number, so the rows count on without
        // gaps.
        if (player) {
            m_cellModel->Instantiate<RankingCell>(m_layout)->Init(*player, position++);
        }
    }
}

void RealTimeRankingWidget::Describe(Engine::Fields<RealTimeRankingWidget>& fields) {
    fields.Add("elements", &RealTimeRankingWidget::m_elements)
        .Add("extraElement", &RealTimeRankingWidget::m_extraElement);
}

void RealTimeRankingWidget::OnCreate() {
    Ranking::RankingChanged.Subscribe(this, &RealTimeRankingWidget::UpdateScore);
    UpdateScore();
}

void RealTimeRankingWidget::UpdateScore() {
    const auto& players = Ranking::RankedPlayers();
    bool localShown = false;
    for (std::size_t row = 0; row < m_elements.size(); ++row) {
        // The list can be shorter than the set of rows, and a player can expire between two sorts;
        // such a row is hidden. The size test has to come before the indexing.
        const bool shown = row < players.size() && players[row];
        m_elements[row]->Object().SetActive(shown);
        if (shown) {
            m_elements[row]->Init(*players[row], static_cast<int>(row));
            localShown = localShown || players[row]->IsLocalPlayer();
        }
    }
    if (!m_extraElement) {
        return;
    }
    if (localShown) {
        m_extraElement->Object().SetActive(false);
        return;
    }
    std::optional<std::size_t> local;
    // Starts below the fixed rows, which hold no local player at this point. If several local
    // players follow, the last one is taken. With 3 rows and the local player at index 5, the
    // extra row gets position 5 and shows 6.
    for (std::size_t index = m_elements.size(); index < players.size(); ++index) {
        if (players[index] && players[index]->IsLocalPlayer()) {
            local = index;
        }
    }
    m_extraElement->Object().SetActive(true);
    if (local) {
        m_extraElement->Init(*players[*local], static_cast<int>(*local));
    }
}

} // namespace LmGameplay
