/*
 * Composes the two looping pieces of music and adds them to the library. A theme sizes its track
 * at one bar per chord, lays its melody over that, then walks the chords to add plucked notes,
 * bass and percussion. What is played for a chord has to fill eight quavers, as the start then
 * moves on by one bar.
 */
#include "Library.h"

#include <array>
#include <vector>

namespace Sounds {
namespace {

// Half of this is 11025 hertz, just above the 10000 at which the instruments leave out overtones;
// a much lower rate would need a lower limit there.
constexpr int RATE = 22050;
constexpr int QUAVERS_IN_BAR = 8;

/// A harmony: the two notes that the bass rocks between, and the three played above it.
struct Chord {
    std::string root;
    std::string fifth;
    // Listed from low to high, the order in which `MainTheme` strums them.
    std::array<std::string, 3> notes;
};

const Chord C_MAJOR{"C3", "G2", {"E4", "G4", "C5"}};
const Chord D_MINOR{"D3", "A2", {"D4", "F4", "A4"}};
const Chord E_MINOR{"E2", "B2", {"E4", "G4", "B4"}};
const Chord F_MAJOR{"F2", "C3", {"F4", "A4", "C5"}};
const Chord G_MAJOR{"G2", "D3", {"D4", "G4", "B4"}};
const Chord A_MINOR{"A2", "E3", {"E4", "A4", "C5"}};

/// Sixteen bouncing bars to paint to: a marimba tune, and a flute's answer, over off-beat strums.
Track MainTheme() {
    // Two quavers to a beat at 128 beats a minute: about 0.234 seconds each, so a bar takes 1.875
    // and the sixteen bars 30.
    constexpr double QUAVER = 30.0 / 128;
    constexpr double BAR = QUAVERS_IN_BAR * QUAVER;
    const std::vector chords{C_MAJOR, A_MINOR, F_MAJOR, G_MAJOR, C_MAJOR, A_MINOR, G_MAJOR, C_MAJOR,
                             F_MAJOR, G_MAJOR, E_MINOR, A_MINOR, D_MINOR, F_MAJOR, G_MAJOR, G_MAJOR};
    const std::string tune =
        "E5 . G5 E5 . C5 D5 E5 | A5 . E5 C5 . A4 C5 . | F5 . A5 F5 . C5 F5 A5 | G5 . . D5 . . . . "
        "| E5 . G5 E5 . C5 D5 E5 | A5 . C6 A5 . E5 G5 A5 | G5 . F5 D5 . B4 D5 . | C5 . . . . . . .";
    const std::string answer = "A5 - - G5 F5 - A5 - | G5 - - - D5 - . . | G5 - - F5 E5 - G5 - | E5 - - - C5 - . . | "
                               "F5 - - E5 D5 - F5 - | A5 - - - C6 - A5 - | G5 - - - B5 - A5 - | G5 - - - . . . .";

    Track track(BAR * static_cast<double>(chords.size()), Track::Kind::LOOP, RATE);
    // The tune fills the first eight bars and the flute the last eight. The chime run bridges them
    // in the half bar where the tune rests, and three marimba notes in the last three quavers lead
    // back to the start.
    track.Play(MARIMBA, tune, QUAVER, 0.8)
        .Play(CHIME, "G5 C6 E6 G6", QUAVER, 0.22, 7.5 * BAR)
        .Play(FLUTE, answer, QUAVER, 0.36, 8 * BAR)
        .Play(MARIMBA, "G4 B4 D5", QUAVER, 0.6, 16 * BAR - 3 * QUAVER)
        .Reverberate(0.3);

    // The accompaniment joins after the call to `Reverberate`, while `MenuTheme` makes that call
    // last, with everything in.
    double start = 0;
    for (const Chord& chord : chords) {
        double strum = start;
        for (const std::string& note : chord.notes) {
            std::string pattern = ". ";
            pattern.append(note).append(" . ").append(note);
            track.Play(PLUCK, pattern, QUAVER, 0.14, strum).Play(PLUCK, pattern, QUAVER, 0.11, strum + BAR / 2);
            // Starts each note 9 milliseconds after the one below it, so that the chord sounds
            // strummed and not struck at once.
            strum += 0.009;
        }
        track.Play(BASS, chord.root + " - . " + chord.root + " " + chord.fifth + " - . .", QUAVER, 0.42, start)
            .Play(KICK, "C2 . C2 .", 2 * QUAVER, 0.4, start)
            .Play(SHAKER, ". G6 . G6", 2 * QUAVER, 0.3, start)
            .Play(SHAKER, ". C8 . C8 . C8 . C8", QUAVER, 0.12, start);
        start += BAR;
    }
    return track;
}

/// Eight unhurried bars: a music box over picked chords.
Track MenuTheme() {
    constexpr double QUAVER = 30.0 / 100;
    constexpr double BAR = QUAVERS_IN_BAR * QUAVER;
    // Indices into a chord's three notes, one for each quaver of a bar: C major gives "E4 G4 C5
    // G4" twice. An index above 2 would make `at` throw.
    constexpr std::array PICKING{0, 1, 2, 1, 0, 1, 2, 1};
    const std::vector chords{C_MAJOR, E_MINOR, F_MAJOR, G_MAJOR, A_MINOR, F_MAJOR, D_MINOR, G_MAJOR};
    const std::string tune = "E5 . G5 . C6 . . D6 | B5 . G5 . E5 . . . | F5 . A5 . C6 . A5 C6 | D6 . . B5 G5 . . . | "
                             "E6 . . D6 C6 . A5 . | C6 . . A5 F5 . G5 A5 | F5 . A5 . D6 . C6 . | B5 . . G5 D5 . . .";

    Track track(BAR * static_cast<double>(chords.size()), Track::Kind::LOOP, RATE);
    track.Play(CHIME, tune, QUAVER, 0.55);
    double start = 0;
    for (const Chord& chord : chords) {
        std::string picked;
        for (const int string : PICKING) {
            picked += chord.notes.at(string) + " ";
        }
        track.Play(PLUCK, picked, QUAVER, 0.2, start)
            .Play(FLUTE, chord.notes[0] + "+" + chord.notes[1], BAR, 0.06, start)
            .Play(BASS, chord.root + " - - . " + chord.fifth + " - - .", QUAVER, 0.3, start)
            .Play(SHAKER, ". . C8 . . . C8 C8", QUAVER, 0.08, start);
        start += BAR;
    }
    return track.Reverberate(0.25);
}

} // namespace

void AddMusic(Library& library) {
    library.emplace("MusicMain", MainTheme());
    library.emplace("MusicMenu", MenuTheme());
}

} // namespace Sounds
