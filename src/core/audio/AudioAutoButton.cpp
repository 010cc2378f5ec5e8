#include "core/facade/AudioAccess.h"
#include "core/input/ControlPress.h"

namespace {

/// Clicks for every control that is pressed. One stands in the boot scene.
class AudioAutoButton final : public Engine::Component {
    static constexpr std::string_view DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

    void OnLateUpdate() override {
        const auto audio = Vovaduva::Audio();
        if (audio && audio->SFXEnabled() && WasControlPressed(DONT_TRIGGER_AUTO_SOUND_TAG)) {
            audio->PlayOneShotSFX(audio->AudioSoundList().AutoButton);
        }
    }
};

const Engine::Registration<AudioAutoButton> AUDIO_AUTO_BUTTON("LmAudio.AudioAutoButton");

} // namespace
