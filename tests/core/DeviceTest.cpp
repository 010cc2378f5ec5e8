#include "FrameworkTest.h"
#include "core/audio/AudioChannel.h"
#include "core/audio/MixerChannel.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/facade/HapticsAccess.h"
#include "core/input/LmInput.h"
#include "core/input/LmInputController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Time.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/standin/StandInDevice.h"

namespace {

using testing::ElementsAre;

class Audio : public FrameworkTest {
protected:
    // The source that PlaySFX uses when no channel is given.
    Engine::AudioSource& Source() const { return m_app.Get<Engine::AudioSource>("Effects Channel (2)"); }

    // Empties the captured mix, plays a bell and judges by the loudest sample, so it tests what
    // comes out of the mixer and not just a flag. The second run lets the stopped sound die away
    // before the next measurement.
    bool IsHeardOn(int channel) {
        m_output->TakeMix();
        Lumora::PlaySFX(Lumora::Sounds().Bell, 0, true, false, nullptr, channel);
        m_app.Run(0.2f);
        const float peak = m_output->TakePeak();
        Lumora::StopSFX(channel);
        m_app.Run(0.2f);
        return peak > 0.001f;
    }

    Engine::Ref<Platform::LoopbackDevice> m_output = Platform::LoopbackDevice::Provide();
};

TEST_F(Audio, EachSwitchSilencesItsChannelsInTheMix) {
    for (const bool music : {true, false}) {
        for (const bool effects : {true, false}) {
            SCOPED_TRACE(testing::Message() << "music " << music << ", effects " << effects);
            Vovaduva::Audio()->SetMusicEnabled(music);
            Vovaduva::Audio()->SetSFXEnabled(effects);
            EXPECT_EQ(IsHeardOn(AudioManager::CHANNEL_MUSIC), music);
            for (int channel = AudioManager::CHANNEL_SFX; channel < MixerChannel::COUNT; ++channel) {
                EXPECT_EQ(IsHeardOn(channel), effects) << channel;
            }
        }
    }
    // The loops end with music and effects both off, and a one-shot is still heard: neither switch
    // governs that channel.
    EXPECT_TRUE(IsHeardOn(AudioManager::CHANNEL_ONESHOT));
}

TEST_F(Audio, EachNamedChannelIsThePlaceOfItsGroupInTheBootMixer) {
    const std::vector<std::pair<int, std::string>> named{
        {MixerChannel::MASTER, "Master"},     {MixerChannel::MUSIC, "Music"},
        {MixerChannel::EFFECTS, "Effects"},   {MixerChannel::EFFECTS2, "Effects2"},
        {MixerChannel::EFFECTS3, "Effects3"}, {MixerChannel::EFFECTS4, "Effects4"},
        {MixerChannel::EFFECTS5, "Effects5"}};
    // A channel number is used as an index into this list, so reordering the groups of the mixer
    // would send sounds to the wrong group.
    const std::vector<std::string>& groups = m_app.Get<AudioInterface>("AudioInterface").GetAudioMixer()->Groups();
    ASSERT_EQ(std::ssize(groups), MixerChannel::COUNT);
    for (const auto& [channel, group] : named) {
        EXPECT_EQ(groups.at(channel), group) << channel;
    }
}

TEST_F(Audio, ANewClipCancelsTheOldOnesCallbackButAStopDoesNot) {
    const AudioSoundList& sounds = Lumora::Sounds();
    std::vector<std::string> ended;
    Lumora::PlaySFX(sounds.Pop, 0, true, false, [&] { ended.emplace_back("pop"); });
    // Replaces "pop", whose callback is thereby dropped and never runs.
    Lumora::PlaySFX(sounds.LevelUp, 0, true, false, [&] { ended.emplace_back("level"); });
    // Without force, a sound does not displace the one playing, and its callback is not kept
    // either.
    Lumora::PlaySFX(sounds.Bell, 0, false, false, [&] { ended.emplace_back("unforced"); });
    Lumora::PlaySFX({}, 0, true, false, [&] { ended.emplace_back("no clip"); });
    EXPECT_EQ(Source().Clip(), sounds.LevelUp.audioClip);
    Lumora::StopSFX();
    // The callback is tied to the length of the clip and not to the playback. After the stop it
    // still comes, but not before the clip would have ended.
    m_app.Run(sounds.LevelUp.audioClip->Length() - 0.1f);
    EXPECT_TRUE(ended.empty());
    m_app.Run(3);
    EXPECT_THAT(ended, ElementsAre("level"));
}

TEST_F(Audio, VolumesRampAndAPauseFadesOutAndBackIn) {
    Lumora::PlaySFX(Lumora::Sounds().Bell, 0, true, true);
    Lumora::SetChannelVolume(AudioManager::CHANNEL_SFX, 1);
    Lumora::SetChannelVolumeInTime(AudioManager::CHANNEL_SFX, 0.5f, 1);
    // A channel that does not exist is ignored.
    Lumora::SetChannelVolumeInTime(99, 0, 1);
    m_app.Run(0.5f);
    // Halfway through the second, the volume is halfway from 1 to 0.5.
    EXPECT_NEAR(Source().Volume(), 0.75, 0.02);
    m_app.Run(0.6f);
    EXPECT_EQ(Source().Volume(), 0.5f);

    AudioChannel& channel = *Source().GetComponent<AudioChannel>();
    channel.Pause(0.2f);
    m_app.Run(0.3f);
    EXPECT_FALSE(Source().IsPlaying());
    channel.Unpause(0.2f);
    m_app.Run(0.3f);
    EXPECT_TRUE(Source().IsPlaying());
    // The fade back in ends at full volume, not at the 0.5 set before the pause.
    EXPECT_EQ(Source().Volume(), 1);
}

TEST_F(Audio, APressOnAControlClicksAndPulsesUnlessItsTagSaysOtherwise) {
    const int& pulses = StandInFor<Engine::HapticFeedback, Platform::StandInHapticFeedback>().pulses;
    m_app.Build("{rect: {}, Canvas: {}, children: [{name: Key, Button: {}}]}");
    // The pulses are a running total: the first press makes one, the second adds one without a
    // click, and the third clicks but leaves the total at 2.
    const std::vector<std::tuple<std::string, bool, int>> cases{
        {"", true, 1}, {"DontTriggerAutoButtonSound", false, 2}, {"DontTriggerHaptic", true, 2}};
    for (const auto& [tag, clicks, pulsesSoFar] : cases) {
        m_app.Object("Key").SetTag(tag);
        m_app.Tap("Key");
        m_app.Run(1);
        EXPECT_EQ(m_output->TakePeak() > 0.001f, clicks) << tag;
        EXPECT_EQ(pulses, pulsesSoFar) << tag;
    }
}

class DeviceServices : public FrameworkTest {
protected:
    static int Pulses() { return StandInFor<Engine::HapticFeedback, Platform::StandInHapticFeedback>().pulses; }
    static auto& Granted() { return StandInFor<Engine::Permissions, Platform::StandInPermissions>().granted; }
    DeviceSettings& Settings() const { return m_app.Get<DeviceSettingsManager>("DeviceSettingsManager").Settings(); }
};

TEST_F(DeviceServices, ABurstOfPulsesObeysTheSwitchTheClockAndTheDevice) {
    constexpr auto LIGHT = HapticsManager::HapticType::LIGHT;
    Engine::Time::SetScale(0);
    m_app.Step();
    // With the time scale at 0, the burst that ignores it pulses at 0, 0.5 and 1 second. The other
    // burst gets out its first pulse and then stands still, which makes 4.
    Lumora::TriggerHapticsBurst(3, 0.5f, LIGHT, true);
    Lumora::TriggerHapticsBurst(3, 0.5f, LIGHT, false);
    m_app.Run(1.1f);
    EXPECT_EQ(Pulses(), 4);
    // The halted burst still has two pulses left. With the switch off they are swallowed when the
    // clock runs again, so the total stays 4.
    Vovaduva::Haptics()->SetEnabled(false);
    Engine::Time::SetScale(1);
    m_app.Run(2);
    EXPECT_EQ(Pulses(), 4);

    Vovaduva::Haptics()->SetEnabled(true);
    // 1023 megabytes is too little memory for haptics, even though the switch is on.
    m_app.Options().memoryMegabytes = 1023;
    m_app.Restart();
    Lumora::TriggerHaptics(LIGHT);
    EXPECT_EQ(Pulses(), 0);
}

TEST_F(DeviceServices, LanguageTagsBecomeTheCodesOfTheTables) {
    // A script takes precedence over a region, so sr-Latn-RS becomes sr_Latn. Plain zh gets the
    // simplified script, and other tags keep their region after an underscore.
    for (const auto& [tag, code] : {std::pair("pt-BR", "pt_BR"),
                                    {"fr", "fr"},
                                    {"sr-Latn-RS", "sr_Latn"},
                                    {"zh-Hant-HK", "zh_Hant"},
                                    {"zh", "zh_Hans"}}) {
        m_app.Options().language = tag;
        m_app.Restart();
        EXPECT_EQ(Vovaduva::Core()->DeviceGetLanguageCode(), code);
    }
}

TEST_F(DeviceServices, KeyboardsAreListedOnceUnderTheirOwnNames) {
    using Keyboard = DeviceSettings::InstalledKeyboard;
    auto& keyboards = StandInFor<Engine::DeviceLocation, Platform::StandInDeviceLocation>().keyboards;
    // The empty, unknown and malformed entries are skipped, and de_DE is listed with a hyphen.
    keyboards = {"de_DE", "", "qq-QQ", "not a tag", "ja"};
    EXPECT_THAT(Settings().GetKeyboards(), ElementsAre(Keyboard{"de-DE", "Deutsch"}, Keyboard{"ja", "日本語"}));
    keyboards.emplace_back("fr");
    // The list is built once, so a keyboard added later does not appear.
    EXPECT_EQ(Settings().GetKeyboards().size(), 2);
}

TEST_F(DeviceServices, TheStoragePermissionIsAskedForOnce) {
    m_app.Step();
    EXPECT_THAT(Granted(), ElementsAre("android.permission.WRITE_EXTERNAL_STORAGE"));
    m_app.Restart();
    m_app.Step();
    EXPECT_TRUE(Granted().empty());
}

TEST_F(DeviceServices, NativeMessagesBecomeEvents) {
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& text) { heard.push_back(text); };
    AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Subscribe(&m_listener, hear);
    AppDelegateLoudspeaker::ReceivedMemoryWarning.Subscribe(&m_listener, [&] { hear("memory"); });
    DeviceSettings::RecievedCountryCode.Subscribe(&m_listener, hear);

    const auto& native = StandInFor<Engine::AppBroadcast, Platform::StandInAppBroadcast>();
    EXPECT_EQ(native.starts, 1);
    // Messages are routed by the name of the object and of the method, so both texts must match
    // exactly.
    native.Send("AppDelegateLoudspeaker", "_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification",
                "a b");
    native.Send("AppDelegateLoudspeaker", "_BroadcastUIApplicationDidReceiveMemoryWarningNotification");
    native.Send("DeviceSettingsManager", "_OnProductLocaleFetched", "NZ");
    // Lets the native messages be handled first; the direct request below is answered without a
    // further frame, so "US" comes last.
    m_app.Step();
    Settings().RequestProductLocale("any");
    EXPECT_THAT(heard, ElementsAre("a b", "memory", "NZ", "US"));
}

TEST_F(DeviceServices, NotificationsArePendingOnlyWhileTheGameIsAway) {
    auto& infos = Lumora::GetGameSettings()->pushNotificationInfos;
    infos.clear();
    // A delay of 0 schedules nothing, and 1999 milliseconds are cut down to 1 whole second, so one
    // notification is pending.
    for (const int delay : {0, 1999}) {
        infos.push_back(std::make_shared<PushNotificationInfo>());
        infos.back()->timeInMilliSeconds = delay;
        infos.back()->title = "PushMessage.Title1";
        infos.back()->message = "PushMessage.Body4";
    }
    const auto& pending = StandInFor<Engine::LocalNotifications, Platform::StandInLocalNotifications>().pending;
    m_app.Pause();
    ASSERT_EQ(pending.size(), 1);
    // The settings hold text keys; the notification must carry the translated words.
    EXPECT_THAT(pending.begin()->second,
                testing::FieldsAre(std::chrono::seconds(1), "Grab your brush!", "One round takes about a minute."));
    m_app.Resume();
    EXPECT_TRUE(pending.empty());
}

/// Notes what game code would see of the first finger in each frame.
class FingerWatch : public Engine::Component {
public:
    // One mark per frame: v for pressed, _ for held, ^ for released and a dot for nothing.
    std::string seen;

private:
    void OnUpdate() override {
        // Press and release are asked before the held state, so the frame in which a press begins
        // is marked v even if the button already counts as held.
        seen += LmInput::GetMouseButtonDown() ? 'v'
                : LmInput::GetMouseButtonUp() ? '^'
                : LmInput::GetMouseButton()   ? '_'
                                              : '.';
    }
};

class InputGate : public FrameworkTest {
protected:
    // Plays a full touch and returns its marks; undisturbed it reads v_^. and, if the finger is
    // hidden, four dots.
    std::string Stroke() {
        m_watch->seen.clear();
        m_app.Press({5, 5});
        m_app.Step();
        m_app.Release();
        m_app.Step();
        return m_watch->seen;
    }

    Engine::Ref<FingerWatch> m_watch = Engine::SceneObject::Create("Watch")->AddComponent<FingerWatch>();
};

TEST_F(InputGate, HidesTheFingerWhileAListedPopUpIsOpen) {
    // A pop-up that is not on the list leaves the input alone, unlike PopUpInfo below.
    PopUpBase::ShowPopup<PopUpBase>(Engine::Template::Parse("PopUpBase: {}"));
    EXPECT_EQ(Stroke(), "v_^.");
    Lumora::ShowPopUpInfo();
    EXPECT_EQ(Stroke(), "....");
    m_app.Object("PopUpInfo").DestroyNow();
    EXPECT_EQ(Stroke(), "v_^.");
    // Other button numbers, even negative ones, simply report nothing.
    EXPECT_FALSE(LmInput::GetMouseButton(1) || LmInput::GetMouseButton(-1));
}

TEST_F(InputGate, HidesTheFingerDuringAnAdAndUntilItIsPressedAgain) {
    LmInputController& gate = m_app.Get<LmInputController>("LmInputController");
    gate.AdEventsAboutToShow();
    EXPECT_EQ(Stroke(), "....");
    // The finger goes down while the gate is shut and is still down once the ad has been shown. It
    // stays hidden until it is lifted, and the next press is seen in full.
    m_app.Press({5, 5});
    gate.AdEventsAdShown("anywhere");
    m_app.Step();
    EXPECT_FALSE(LmInput::GetMouseButton());
    m_app.Release();
    EXPECT_EQ(Stroke(), "v_^.");
}

} // namespace
