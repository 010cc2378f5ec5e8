/*
 * Builds the sound effects as tracks of notes and puts them in the library under the names of
 * their files. Two are computed beat by beat in loops, and the others are written out as note
 * strings. The numbers after the notes in a `Play` call are the seconds per step, the gain and the
 * start, and layers that should meet are lined up by that arithmetic. `Reverberate` ends a chain,
 * once every layer is in.
 */
#include "Library.h"

#include <array>
#include <cmath>

namespace Sounds {
namespace {

constexpr double ROOM = 0.25;

/// Pegs pass the pointer ever more slowly, and the last falls just before the chime that announces the picture.
Track SpinningWheel() {
    constexpr double SECONDS = 3.85;
    constexpr int PEGS = 42;
    constexpr std::array NOTES{"C6", "G5", "E6", "G5"};
    Track track(SECONDS);
    for (int peg = 0; peg < PEGS; ++peg) {
        // The wheel brakes evenly and would rest at 4 seconds, so the gaps grow from about 0.05
        // seconds to 0.37. Taking 0.7 and not 1 from the count puts the last peg at 41 / 41.3 of
        // the turn, which is 3.66 seconds; with 1 it would fall at 4, past the end of the track.
        const double turned = static_cast<double>(peg) / (PEGS - 0.7);
        const double time = 4 * (1 - std::sqrt(1 - turned));
        track.Play(WOODBLOCK, NOTES.at(peg % NOTES.size()), 0.01, 0.7 + 0.3 * turned, time);
    }
    return track.Play(SWISH, "C5", 1.6, 0.16);
}

/// Grows louder, and doubles its pace for the last two seconds.
Track TickTock() {
    Track track(6.5);
    for (int beat = 0; beat < 13; ++beat) {
        const double time = 0.5 * beat;
        const double gain = 0.55 + 0.035 * beat;
        const char* note = beat % 2 == 0 ? "C6" : "G5";
        track.Play(WOODBLOCK, note, 0.01, gain, time).Play(MARIMBA, note, 0.01, 0.12 * gain, time);
        // These extra ticks fall halfway between beats, from 4.25 to 5.75 seconds, and leave the
        // last beat, at 6, on its own.
        if (beat >= 8 && beat < 12) {
            track.Play(WOODBLOCK, "E6", 0.01, 0.6 * gain, time + 0.25);
        }
    }
    return track;
}

// Returns the track inside the library, so a chain of calls changes it in place. A name used twice
// does not fail: the new notes land on the first track, which keeps its length.
Track& Add(Library& library, const std::string& name, double seconds) {
    return library.try_emplace(name, seconds).first->second;
}

void AddRoundSounds(Library& library) {
    library.emplace("SpinningWheel", SpinningWheel());
    library.emplace("TickTock", TickTock());
    Add(library, "SpinWheelChime", 0.8).Play(CHIME, "C5 D5 E5 G5 A5 C6", 0.045).Reverberate(ROOM);
    Add(library, "DrawingSelectedChime", 0.9)
        .Play(CHIME, "G5 C6+E6", 0.11)
        .Play(MARIMBA, "G4 C4+C5", 0.11, 0.7)
        .Reverberate(ROOM);
    Add(library, "Bell", 1).Play(BELL, "C6 C6", 0.13);
    Add(library, "TimeUp", 1).Play(BELL, "G5 E5 C5", 0.14).Play(HORN, "G4 E4 C4+G3 - -", 0.14, 0.5);
    Add(library, "ChangeColour", 0.22).Play(BUBBLE, "E5 A5", 0.06);
    // A swish swells and falls silent within its note and has no ring, so these notes are as long
    // as their tracks.
    Add(library, "PaintSound1", 0.24).Play(SWISH, "C6", 0.24);
    Add(library, "PaintSound2", 0.3).Play(SWISH, "G5", 0.3);
    Add(library, "PaintSound3", 0.2).Play(SWISH, "E6", 0.2);
}

void AddResultSounds(Library& library) {
    // `Add` takes no kind, so this loop is built whole. Its length is exactly eight steps of 0.06
    // seconds; change one with the other, or the beat stumbles where it repeats.
    library.emplace("PointTally", Track(0.48, Track::Kind::LOOP).Play(WOODBLOCK, "C6 E6 D6 G6 C6 E6 D6 A6", 0.06));
    Add(library, "PointTallyEnd", 0.55).Play(CHIME, "G6+C6", 0.1).Play(WOODBLOCK, "C5", 0.01);
    // The chime starts after six horn steps, 6 * 0.11 = 0.66 seconds, together with the horn's top
    // chord and the bass's return to C3.
    Add(library, "WinSound", 1.7)
        .Play(HORN, "G4 C5 E5 G5+E5 - E5+C5 C6+G5+E5 - - - -", 0.11, 0.6)
        .Play(BASS, "C3 - - G2 - - C3 - - - -", 0.11)
        .Play(CHIME, "C6 E6 G6 C7", 0.06, 0.5, 0.66)
        .Reverberate(ROOM);
    Add(library, "SecondPlace", 1)
        .Play(MARIMBA, "C5 E5 G5 A5 G5+E5", 0.1)
        .Play(HORN, "C4+G4", 0.3, 0.3, 0.4)
        .Reverberate(ROOM);
    Add(library, "ThirdPlace", 0.8).Play(MARIMBA, "E5 D5 E5+C5", 0.13).Play(PLUCK, "C4 G3 C4", 0.13, 0.5);
    Add(library, "FourthPlace", 1.05).Play(HORN, "E4 D#4 D4 C4 -", 0.17).Play(BASS, "C3", 0.2, 0.7, 0.51);
    // A horn chord lasts four marimba steps, 4 * 0.075 = 0.3 seconds, so the third chord meets the
    // marimba's last notes at 0.6.
    Add(library, "LevelUp", 1.7)
        .Play(MARIMBA, "F4 A4 C5 F5 G4 B4 D5 G5 C5+C6", 0.075)
        .Play(HORN, "F4+A4 G4+B4 E4+G4+C5 -", 0.3, 0.35)
        .Play(CHIME, "E6 G6 C7 G6 C7", 0.07, 0.5, 0.67)
        .Reverberate(ROOM);
    Add(library, "PartyTime", 1.2)
        .Play(KICK, "C3", 0.01)
        .Play(SHAKER, "C7", 0.05, 1.2)
        .Play(SWISH, "C8", 0.9, 0.2)
        .Play(BUBBLE, "G5 . C6 E5 . A5 E6 . G5 . D6 . . C6", 0.06, 0.5, 0.1);
    Add(library, "NewRecord", 1)
        .Play(HORN, "G4+C5 . G4+C5 G4+C5 C5+E5 - - - -", 0.075, 0.6)
        .Play(CHIME, "E6 G6", 0.08, 0.6, 0.3)
        .Reverberate(ROOM);
}

void AddRewardSounds(Library& library) {
    Add(library, "GemCount", 0.95).Play(CHIME, "C6 E6 D6 G6 E6 A6 G6 C7", 0.065);
    Add(library, "PrizeBoxCoins", 0.75).Play(BELL, "E6 A6 G6 E6 A6", 0.05).Play(SHAKER, "C8 C8 . C8 C8", 0.05, 0.6);
    // Seven plucked steps of 0.05 seconds take 0.35, which is where the bell and the flute come
    // in.
    Add(library, "PrizeBoxTopReward", 1.35)
        .Play(PLUCK, "C4 E4 G4 C5 E5 G5 C6", 0.05)
        .Play(BELL, "C6+E6+G6", 0.1, 0.5, 0.35)
        .Play(FLUTE, "C5+E5+G5", 0.6, 0.3, 0.35)
        .Reverberate(ROOM);
    Add(library, "PrizeBoxKeyUnlocked", 0.7).Play(WOODBLOCK, "A5 D5", 0.07).Play(CHIME, "D6 A6", 0.07, 0.6, 0.16);
    Add(library, "ProgressRewardTargetHit", 0.65).Play(CHIME, "E5+C6 G5+E6", 0.09).Play(KICK, "C3", 0.01);
}

void AddControlSounds(Library& library) {
    // The level of a bubble, woodblock or kick does not depend on how long its note is held, so
    // the step of 0.01 does not shape these sounds.
    Add(library, "Pop", 0.14).Play(BUBBLE, "C6", 0.01);
    Add(library, "AutoButton", 0.08).Play(WOODBLOCK, "G5", 0.01).Play(WOODBLOCK, "G4", 0.01, 0.6);
    Add(library, "ButtonPressPos", 0.14).Play(BUBBLE, "G5", 0.01).Play(WOODBLOCK, "C5", 0.01, 0.5);
    Add(library, "ButtonPressNeg", 0.14).Play(KICK, "C4", 0.01);
    Add(library, "ButtonPositive", 0.4).Play(MARIMBA, "E5 A5", 0.07);
    Add(library, "ButtonNegative", 0.4).Play(MARIMBA, "E4 C4", 0.09);
    Add(library, "UpgradeButton", 0.5).Play(PLUCK, "C5 E5 G5 C6", 0.05).Play(BUBBLE, "C6", 0.01, 0.6, 0.15);
    Add(library, "Talk", 0.1).Play(PLUCK, "A4", 0.02).Play(BUBBLE, "A5", 0.01, 0.4);
}

} // namespace

// The groups share no names, so their order does not matter.
void AddEffects(Library& library) {
    AddRoundSounds(library);
    AddResultSounds(library);
    AddRewardSounds(library);
    AddControlSounds(library);
}

} // namespace Sounds
