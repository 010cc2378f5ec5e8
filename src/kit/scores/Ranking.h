#pragma once

#include "core/behaviours/MonoSingleton.h"
#include "engine/base/Colour.h"
#include "engine/base/Event.h"

namespace Engine {
class Image;
class Template;
class Text;
} // namespace Engine

namespace LmGameplay {

class RankedPlayer;

/// The live order of the contestants in a scene: most points first. Changes made during a frame are sorted once, after
/// every update of that frame.
class Ranking final : public MonoSingleton<Ranking> {
public:
    static inline Engine::Event<> RankingChanged;
    static void SendRankingChangedEvent() { RankingChanged.Raise(); }

    static const std::vector<Engine::Ref<RankedPlayer>>& RankedPlayers() { return *s_ranking; }
    static void RegisterElement(RankedPlayer& player);
    static void DeregisterElement(const RankedPlayer& player);
    static void Clear() { s_ranking->clear(); }
    /// The order is sorted again when it is next read.
    static void ScoreChanged();

    /// A strict order: more points first, then a local player, then names later in the alphabet.
    bool Compare(const RankedPlayer& x, const RankedPlayer& y) const;

private:
    void OnLateUpdate() override;

    static inline Engine::RunStatic<std::vector<Engine::Ref<RankedPlayer>>> s_ranking;
    bool m_scoreChanged = false;
};

/// One contestant of the ranking, for as long as it lives.
class RankedPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RankedPlayer>& fields);

    const std::string& Name() const { return m_name; }
    const std::string& GetName() const { return m_name; }
    int Points() const { return m_points; }
    bool IsLocalPlayer() const { return m_isLocalPlayer; }

    /// Starts from 0 points, without re-sorting.
    void Init(const std::string& name, bool isLocalPlayer);
    void ChangeName(const std::string& name) { m_name = name; }
    void AddPoints(int points);
    void SetPoints(int points);
    void Reset() { m_points = 0; }

private:
    void OnCreate() override { Ranking::RegisterElement(*this); }
    void OnDestroy() override { Ranking::DeregisterElement(*this); }

    int m_points = 0;
    std::string m_name;
    bool m_isLocalPlayer = false;
};

/// One row of a ranking.
class RankingCell final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RankingCell>& fields);

    /// `position` counts from 0.
    void Init(const RankedPlayer& player, int position);

private:
    std::string m_pointsFormat = "{0}pts";
    bool m_useLocalisation = false;
    Engine::Ref<Engine::Image> m_background;
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Text> m_nameText;
    Engine::Ref<Engine::Text> m_pointsText;
    Engine::Ref<Engine::Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    Engine::Colour m_otherBackgroundColor{0, 0, 0, 1};
    Engine::Colour m_playeBackgroundrColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Colour m_otherTextColor{0, 0, 0, 1};
    Engine::Colour m_playerTextColor{0.5f, 0.5f, 0.5f, 1};
    bool m_colorWinningPositions = true;
    Engine::Colour m_firstColor{1, 0.9215686f, 0.0156863f, 1};
    Engine::Colour m_secondColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Colour m_thirdColor{1, 0, 1, 1};
    Engine::Colour m_normalColor{0, 0, 0, 1};
    float m_nameSize = -1;
};

/// Lays out one cell for each contestant, once, at its start.
class RankingWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RankingWidget>& fields);

private:
    void OnStart() override;

    Engine::Asset<Engine::Template> m_cellModel;
    Engine::Ref<Engine::SceneObject> m_layout;
};

/// Keeps a fixed set of rows current, and shows the local player in an extra row when it is below them.
class RealTimeRankingWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RealTimeRankingWidget>& fields);

    void UpdateScore();

private:
    void OnCreate() override;
    void OnDestroy() override { Ranking::RankingChanged.UnsubscribeAll(this); }

    std::vector<Engine::Ref<RankingCell>> m_elements;
    Engine::Ref<RankingCell> m_extraElement;
};

} // namespace LmGameplay
