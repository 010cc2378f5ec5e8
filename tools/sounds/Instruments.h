#pragma once

namespace Sounds {

/// One note as an instrument sees it: its pitch in hertz, and how many seconds it is held.
struct Note {
    double hertz = 0;
    double held = 0;
};

/// A voice, as the level of a note at a time since it was struck, and how long it rings on after release.
struct Instrument {
    double (*level)(Note note, double time) = nullptr;
    double ring = 0;
};

extern const Instrument MARIMBA;
extern const Instrument CHIME;
extern const Instrument BELL;
extern const Instrument PLUCK;
extern const Instrument HORN;
extern const Instrument FLUTE;
extern const Instrument BASS;
extern const Instrument WOODBLOCK;
extern const Instrument BUBBLE;
extern const Instrument KICK;
/// These two are noise around the note's pitch: a short shake, and a swell that lasts as long as the note.
extern const Instrument SHAKER;
extern const Instrument SWISH;

} // namespace Sounds
