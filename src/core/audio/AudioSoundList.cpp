/*
 * Ties the names used in the sound configuration to the members they fill, for a single clip
 * reference and for the whole list.
 */
#include "core/audio/AudioSoundList.h"

#include "engine/audio/AudioClip.h"

// These two keys make up one entry, and they apply to each sound in the list below, including
// those inside PaintSound.
void AudioClipReference::Describe(Engine::Fields<AudioClipReference>& fields) {
    fields.Add("audioClip", &AudioClipReference::audioClip).Add("volume", &AudioClipReference::volume);
}

// A new sound needs both a member in the struct and a line here. With the member alone, no key
// leads to it: it keeps its default, an entry without a clip, and playing it stays silent. The
// quoted names are what the configuration has to spell, so renaming one means changing the data
// with it. PaintSound is bound like the rest but holds a list of entries.
void AudioSoundList::Describe(Engine::Fields<AudioSoundList>& fields) {
    fields.Add("SpinningWheel", &AudioSoundList::SpinningWheel)
        .Add("SpinWheelChime", &AudioSoundList::SpinWheelChime)
        .Add("DrawingSelectedChime", &AudioSoundList::DrawingSelectedChime)
        .Add("Bell", &AudioSoundList::Bell)
        .Add("TimeUp", &AudioSoundList::TimeUp)
        .Add("ChangeColour", &AudioSoundList::ChangeColour)
        .Add("TickTock", &AudioSoundList::TickTock)
        .Add("PointTally", &AudioSoundList::PointTally)
        .Add("PointTallyEnd", &AudioSoundList::PointTallyEnd)
        .Add("WinSound", &AudioSoundList::WinSound)
        .Add("SecondPlace", &AudioSoundList::SecondPlace)
        .Add("ThirdPlace", &AudioSoundList::ThirdPlace)
        .Add("FourthPlace", &AudioSoundList::FourthPlace)
        .Add("LevelUp", &AudioSoundList::LevelUp)
        .Add("Pop", &AudioSoundList::Pop)
        .Add("PaintSound", &AudioSoundList::PaintSound)
        .Add("PartyTime", &AudioSoundList::PartyTime)
        .Add("GemCount", &AudioSoundList::GemCount)
        .Add("ButtonPressPos", &AudioSoundList::ButtonPressPos)
        .Add("ButtonPressNeg", &AudioSoundList::ButtonPressNeg)
        .Add("ButtonPositive", &AudioSoundList::ButtonPositive)
        .Add("ButtonNegative", &AudioSoundList::ButtonNegative)
        .Add("AutoButton", &AudioSoundList::AutoButton)
        .Add("UpgradeButton", &AudioSoundList::UpgradeButton)
        .Add("Talk", &AudioSoundList::Talk)
        .Add("NewRecord", &AudioSoundList::NewRecord)
        .Add("PrizeBoxCoins", &AudioSoundList::PrizeBoxCoins)
        .Add("PrizeBoxTopReward", &AudioSoundList::PrizeBoxTopReward)
        .Add("PrizeBoxKeyUnlocked", &AudioSoundList::PrizeBoxKeyUnlocked)
        .Add("ProgressRewardTargetHit", &AudioSoundList::ProgressRewardTargetHit)
        .Add("MusicMain", &AudioSoundList::MusicMain)
        .Add("MusicMenu", &AudioSoundList::MusicMenu);
}
