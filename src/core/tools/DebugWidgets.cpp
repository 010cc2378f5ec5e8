#include "core/utils/ListExtensions.h"
#include "core/utils/TimeUtils.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace {

/// The pattern "#.##": at most two decimals, and no zero that adds nothing.
std::string WithoutIdleZeros(float number) {
    std::string text = fmt::format("{:.2f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    text.erase(text.find_last_not_of('.') + 1);
    return text.erase(0, text.find_first_not_of('0'));
}

/// Shows the frame rate, averaged over the last frames, in the text on its object.
class FrameCounterWidget final : public Engine::Component {
    static constexpr int SAMPLE_COUNT = 30;

    void OnCreate() override {
        m_text = GetComponent<Engine::Text>();
        m_lastTime = TimeUtils::GetEpochTimeMills();
    }

    void OnUpdate() override {
        const std::int64_t now = TimeUtils::GetEpochTimeMills();
        const std::int64_t elapsed = now - std::exchange(m_lastTime, now);
        if (elapsed <= 0 || !m_text) {
            return;
        }
        if (ListExtensions::Unshift(m_fps, 1000 / static_cast<float>(elapsed)) > SAMPLE_COUNT) {
            ListExtensions::Pop(m_fps);
        }
        m_text->SetText("FPS: " + WithoutIdleZeros(std::accumulate(m_fps.begin(), m_fps.end(), 0.0f) / m_fps.size()));
    }

    Engine::Ref<Engine::Text> m_text;
    std::int64_t m_lastTime = 0;
    std::vector<float> m_fps; ///< Newest first.
};

/// How an editor would draw a navigation agent's path. It does nothing in the game.
class NavMeshAgentDebug final : public Engine::Component {
public:
    static void Describe(Engine::Fields<NavMeshAgentDebug>& fields) {
        fields.Add("pathColour", &NavMeshAgentDebug::m_pathColour);
        fields.Add("targetPoscolor", &NavMeshAgentDebug::m_targetPoscolor);
        fields.Add("showEndPos", &NavMeshAgentDebug::m_showEndPos);
    }

private:
    Engine::Colour m_pathColour{1, 0, 0, 1};
    Engine::Colour m_targetPoscolor{0, 1, 0, 0.5f};
    bool m_showEndPos = true;
};

const Engine::Registration<FrameCounterWidget> FRAME_COUNTER_WIDGET("FrameCounterWidget");
const Engine::Registration<NavMeshAgentDebug> NAV_MESH_AGENT_DEBUG("NavMeshAgentDebug");

} // namespace
