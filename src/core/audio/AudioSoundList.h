/*
 * Defines the data behind the game's sounds: a clip paired with a volume, and one named entry per
 * sound, which the audio manager hands out by reference.
 */
#pragma once

#include "engine/resources/Fields.h"

namespace Engine {
// Declared rather than included, which is enough to name it in the asset handle; code that uses
// the clip itself needs its header.
class AudioClip;
}

/// A clip and how loud it plays. Playing one without a clip does nothing.
struct AudioClipReference {
    static void Describe(Engine::Fields<AudioClipReference>& fields);

    // May be empty, so the code that plays an entry tests it first.
    Engine::Asset<Engine::AudioClip> audioClip;
    // A factor, multiplied with the channel's or the caller's volume; 1 leaves that unchanged.
    float volume = 1;
};

/// Every sound of the game, as assets/Configs/AudioSoundList.yaml sets them.
struct AudioSoundList {
    static void Describe(Engine::Fields<AudioSoundList>& fields);

    AudioClipReference SpinningWheel;
    AudioClipReference SpinWheelChime;
    AudioClipReference DrawingSelectedChime;
    AudioClipReference Bell;
    AudioClipReference TimeUp;
    AudioClipReference ChangeColour;
    AudioClipReference TickTock;
    AudioClipReference PointTally;
    AudioClipReference PointTallyEnd;
    AudioClipReference WinSound;
    AudioClipReference SecondPlace;
    AudioClipReference ThirdPlace;
    AudioClipReference FourthPlace;
    AudioClipReference LevelUp;
    AudioClipReference Pop;
    // The one entry that holds several sounds. It starts out empty, so check its size before
    // picking from it.
    std::vector<AudioClipReference> PaintSound;
    AudioClipReference PartyTime;
    AudioClipReference GemCount;
    AudioClipReference ButtonPressPos;
    AudioClipReference ButtonPressNeg;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
};
