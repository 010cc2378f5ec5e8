/*
 * Puts up the loading screen and takes it down when the last holder lets go. Initialise makes the
 * screen and adds LmLoadGameSettings to it, which registers as a holder when it starts and then
 * counts down its wait. The settings event or the end of the wait leads to Release, which logs the
 * load and unregisters. If no other holder is left, the screen is destroyed and the closing event
 * raised.
 */
#include "core/load/LmLoadManager.h"

#include "analytics/schema/AppSchemas.h"
#include "core/events/LmLoadEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Lumora.h"
#include "core/localisation/LocalisationKeys.h"
#include "core/stats/UseStatsManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "records/settings/GameSettings.h"
#include "records/settings/GameSettingsManager.h"

namespace {

/// The first frames of a boot stall, and must not use up the wait.
constexpr float LONGEST_COUNTED_FRAME = 1.0f / 30;

Engine::RunStatic<std::int64_t> s_loadingStartTime(-1);

/// The loading screen is made before the texts are loaded, so it fetches its own when it starts.
class LmLoadScreen final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LmLoadScreen>& fields) {
        fields.Add("loadingText", &LmLoadScreen::m_loadingText);
    }

private:
    void OnStart() override {
        m_loadingText->SetText(Lumora::GetLocalisedText(LocalisationKeys::LoadingScreen_Loading));
    }

    Engine::Ref<Engine::Text> m_loadingText;
};

const Engine::Registration<GameCoreInterface> GAME_CORE_INTERFACE("LmGameCore.GameCoreInterface");
const Engine::Registration<LmLoadScreen> LM_LOAD_SCREEN("LmGameCore.LoadGame.LmLoadScreen");

// With a boot count below 2 the wait is a fixed 2500 ms. Later boots take the timeout from the
// settings, or 1000 ms when those have no load section.
std::int64_t WaitInMilliseconds() {
    if (Vovaduva::Core()->GetUseStats()->GetNumberOfBoots() < 2) {
        return LmLoadGameSettings::TIME_WAIT_MS_FIRST_BOOT;
    }
    const std::shared_ptr<LoadGameSettings> settings = Lumora::GetGameSettings()->loadGameSettings;
    return settings ? settings->timeoutOnSubsequentBoots : LmLoadGameSettings::TIME_WAIT_MS_OTHER_BOOT;
}

} // namespace

void GameCoreInterface::Describe(Engine::Fields<GameCoreInterface>& fields) {
    fields.Add("loadingScreenPrefab", &GameCoreInterface::m_loadingScreenPrefab);
}

void LmLoadManager::Initialise(const Engine::Ref<GameCoreInterface>& gameCoreInterface,
                               const Engine::Ref<Engine::SceneObject>& lumoraCanvas) {
    if (gameCoreInterface && gameCoreInterface->GetLoadingScreenPrefab() && lumoraCanvas) {
        m_loadScreen = gameCoreInterface->GetLoadingScreenPrefab()->Instantiate(lumoraCanvas);
    }
    if (m_loadScreen) {
        // The component sits on the screen it waits for, so it goes when the screen is destroyed.
        m_loadScreen->AddComponent<LmLoadGameSettings>();
        m_loadScreen->KeepAcrossLoads();
    } else {
        Vovaduva::Core()->TryShowIDFAPopUp();
    }
}

void LmLoadManager::AddObject(const Engine::Tracked* objectReference) {
    // An object added twice has two entries, but a single UnregisterObject removes both.
    m_objectsRegistered.emplace_back(objectReference);
}

void LmLoadManager::UnregisterObject(const Engine::Tracked* objectReference) {
    // A holder that was destroyed can no longer let go by itself.
    std::erase_if(m_objectsRegistered, [&](const auto& holder) { return !holder || holder.Get() == objectReference; });
    // Nothing polls the list: a destroyed holder is dropped only when some object unregisters.
    if (!m_objectsRegistered.empty()) {
        return;
    }
    // There may be no screen, but the event below is raised all the same.
    if (m_loadScreen) {
        m_loadScreen->Destroy();
    }
    LmLoadEvents::SendLoadScreenClosedEvent();
}

std::int64_t LmLoadGameSettings::LoadingStartTime() {
    return *s_loadingStartTime;
}

void LmLoadGameSettings::OnStart() {
    Vovaduva::GameCore()->RegisterObject(this);
    GameSettingsEvents::GameSettingsUpdated.Subscribe(this, &LmLoadGameSettings::HandleGameSettingsUpdated);
    // Turns 2500 ms into 2.5 seconds, the unit of the frame times that OnUpdate takes off.
    m_timeRemaining = static_cast<float>(WaitInMilliseconds()) / 1000;
    *s_loadingStartTime = TimeUtils::GetEpochTimeMills();
}

// Each frame takes off at most 1/30 second, so a wait of 2.5 seconds lasts about 75 frames or
// more; at 10 frames a second that is some 7.5 seconds.
void LmLoadGameSettings::OnUpdate() {
    // There is no value before OnStart has set the wait, nor after it has run out.
    if (!m_timeRemaining) {
        return;
    }
    *m_timeRemaining -= std::min(Engine::Time::UnscaledDeltaTime(), LONGEST_COUNTED_FRAME);
    if (*m_timeRemaining <= 0) {
        // Cleared before the call, so that later frames return early and the time runs out only
        // once.
        m_timeRemaining.reset();
        TimeRanOut();
    }
}

void LmLoadGameSettings::Release(bool gameSettingsReceived) {
    if (const Engine::Ref<UseStatsManager>& stats = Vovaduva::Core()->GetUseStats()) {
        Vovaduva::Analytics()->AddEvent(LmAnalytics::GameLoadedSchema(stats->GetNumberOfBoots(), gameSettingsReceived));
    }
    // This has to stay last: when no other holder is left, it destroys the screen that this
    // component sits on.
    Vovaduva::GameCore()->UnregisterObject(this);
}
