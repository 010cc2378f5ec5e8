#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Sounds {
namespace {

/// An overtone, which falls to about a third of its level in `decay` seconds.
struct Partial {
    double ratio;
    double level;
    double decay;
};

/// Nothing sounds above this, which keeps the voices soft and free of aliasing at the music's sample rate.
constexpr double HIGHEST_HERTZ = 10000;

double Sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

double Attack(double time, double seconds) {
    return std::min(time / seconds, 1.0);
}

double Release(Note note, double time, double decay) {
    return std::exp(-std::max(time - note.held, 0.0) / decay);
}

double Partials(Note note, double time, std::initializer_list<Partial> partials) {
    double sum = 0;
    for (const Partial& partial : partials) {
        const double hertz = note.hertz * partial.ratio;
        if (hertz < HIGHEST_HERTZ) {
            sum += partial.level * Sine(hertz * time) * std::exp(-time / partial.decay);
        }
    }
    return sum;
}

/// Bends time so that a held note gradually takes on a vibrato.
double WithVibrato(double time) {
    return time + 0.00016 * Attack(time, 0.35) * Sine(5.5 * time);
}

/// A sine that glides from `from` times the note's pitch onto the pitch itself.
double Glide(Note note, double time, double from, double seconds) {
    return Sine(note.hertz * (time + (from - 1) * seconds * (1 - std::exp(-time / seconds))));
}

/// Two octaves of noise around the note's pitch, as unrelated sines, so that it needs no state and no seed.
double Noise(Note note, double time) {
    constexpr int COUNT = 64;
    double sum = 0;
    for (int i = 0; i < COUNT; ++i) {
        const double phase = std::fmod(i * i * std::numbers::phi, 1.0);
        const double place = (i + phase) / COUNT;
        sum += Sine(place / 2) * Sine(note.hertz * std::exp2(2 * place - 1) * time + phase);
    }
    return sum / std::sqrt(COUNT);
}

double Marimba(Note note, double time) {
    return Attack(time, 0.002) * Partials(note, time, {{1, 1, 0.16}, {4, 0.25, 0.035}, {9.2, 0.05, 0.012}});
}

double Chime(Note note, double time) {
    return Attack(time, 0.002) * Partials(note, time, {{1, 1, 0.24}, {2, 0.22, 0.13}, {5.4, 0.07, 0.04}});
}

double Bell(Note note, double time) {
    return Attack(time, 0.002) *
           Partials(note, time, {{1, 1, 0.3}, {1.004, 0.4, 0.3}, {2, 0.4, 0.2}, {2.76, 0.3, 0.14}, {5.4, 0.1, 0.05}});
}

double Pluck(Note note, double time) {
    return Attack(time, 0.004) * Release(note, time, 0.08) *
           Partials(note, time, {{1, 1, 0.4}, {2, 0.5, 0.18}, {3, 0.25, 0.1}, {4, 0.12, 0.06}, {5, 0.06, 0.04}});
}

double Horn(Note note, double time) {
    return Attack(time, 0.02) * Release(note, time, 0.05) *
           Partials(note, WithVibrato(time), {{1, 1, 2}, {2, 0.55, 1}, {3, 0.3, 0.7}, {4, 0.15, 0.5}, {5, 0.06, 0.3}});
}

double Flute(Note note, double time) {
    return Attack(time, 0.04) * Release(note, time, 0.06) *
           Partials(note, WithVibrato(time), {{1, 1, 2.5}, {2, 0.16, 1.5}, {3, 0.06, 1}});
}

double Bass(Note note, double time) {
    return Attack(time, 0.008) * Release(note, time, 0.04) *
           Partials(note, time, {{1, 1, 0.6}, {2, 0.55, 0.3}, {3, 0.25, 0.15}, {4, 0.1, 0.1}});
}

double Woodblock(Note note, double time) {
    return Attack(time, 0.001) * Partials(note, time, {{1, 1, 0.016}, {2.4, 0.3, 0.007}});
}

double Bubble(Note note, double time) {
    return Attack(time, 0.003) * std::exp(-time / 0.032) * Glide(note, time, 0.4, 0.016);
}

double Kick(Note note, double time) {
    return Attack(time, 0.002) * std::exp(-time / 0.06) * Glide(note, time, 2.6, 0.02);
}

double Shaker(Note note, double time) {
    return Attack(time, 0.005) * std::exp(-time / 0.022) * Noise(note, time);
}

double Swish(Note note, double time) {
    const double swell = Sine(std::sqrt(time / note.held) / 2);
    return swell * swell * Noise(note, time + 0.2 * time * time / note.held);
}

} // namespace

const Instrument MARIMBA{Marimba, 0.8};
const Instrument CHIME{Chime, 1.2};
const Instrument BELL{Bell, 1.5};
const Instrument PLUCK{Pluck, 0.4};
const Instrument HORN{Horn, 0.3};
const Instrument FLUTE{Flute, 0.3};
const Instrument BASS{Bass, 0.2};
const Instrument WOODBLOCK{Woodblock, 0.1};
const Instrument BUBBLE{Bubble, 0.2};
const Instrument KICK{Kick, 0.3};
const Instrument SHAKER{Shaker, 0.05};
const Instrument SWISH{Swish, 0};

} // namespace Sounds
