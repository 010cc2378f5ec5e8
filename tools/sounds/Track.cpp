/*
 * Builds a sound in memory as a sum of floating-point samples and writes it out as 16-bit mono
 * PCM. Note names become frequencies, each note is sampled from its instrument, and notes and
 * echoes alike are mixed in through one function that decides what happens past the end. Levels
 * may exceed full scale while mixing, because scaling waits until saving. Echoes cover only what
 * has been mixed in before them, so the order of calls matters.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Sounds {
namespace {

/// 3 dB below full scale, which leaves room for resampling.
constexpr double PEAK = 0.7 * 32767;

// A letter's position in the string is its number of semitones above C, with spaces standing for
// the sharps. For "C5" that gives 0 + 0 - 9 + 12 = 3 semitones above A4, about 523 Hz. A name
// without an octave throws.
double Hertz(const std::string& name) {
    const size_t letter = std::string_view("C D EF G A B").find(name.at(0));
    if (letter == std::string_view::npos) {
        throw std::invalid_argument("Not a note: " + name);
    }
    const int sharp = name.at(1) == '#' ? 1 : 0;
    const int octave = std::stoi(name.substr(1 + sharp));
    const int semitonesFromA4 = static_cast<int>(letter) + sharp - 9 + 12 * (octave - 4);
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

/// The gain that takes the last `length` of `count` samples smoothly down to silence.
double FadeOut(size_t index, size_t count, size_t length) {
    // Counting from `count - 1` makes the very last sample exactly zero.
    const double left = std::min(static_cast<double>(count - 1 - index) / static_cast<double>(length), 1.0);
    return left * left * (3 - 2 * left);
}

void WriteLittleEndian(std::ostream& stream, long value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // The shift also suits negative samples: -2 in two bytes becomes FE FF.
        stream.put(static_cast<char>(value >> (8 * i)));
    }
}

void WriteWaveHeader(std::ostream& stream, long rate, long dataBytes) {
    stream << "RIFF";
    // The 36 covers the header bytes after this field: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's own header.
    WriteLittleEndian(stream, 36 + dataBytes, 4);
    stream << "WAVEfmt ";
    WriteLittleEndian(stream, 16, 4); // size of this chunk
    WriteLittleEndian(stream, 1, 2);  // PCM
    WriteLittleEndian(stream, 1, 2);  // channels
    WriteLittleEndian(stream, rate, 4);
    WriteLittleEndian(stream, 2 * rate, 4); // bytes a second
    WriteLittleEndian(stream, 2, 2);        // bytes a sample
    WriteLittleEndian(stream, 16, 2);       // bits a sample
    stream << "data";
    WriteLittleEndian(stream, dataBytes, 4);
}

} // namespace

// `Samples` reads `m_rate`, so `m_rate` must stay declared before `m_samples`.
Track::Track(double seconds, Kind kind, int rate) : m_kind(kind), m_rate(rate), m_samples(Samples(seconds)) {}

Track& Track::Play(const Instrument& instrument, const std::string& phrase, double step, double gain, double start) {
    std::istringstream text(phrase);
    std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    // Bars must go before the loop, since a word's index sets its time.
    std::erase(words, "|");
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (*word == "-" || *word == ".") {
            continue;
        }
        // In "C5 - - E5" the search from C5 stops at E5, three words on, so C5 is held for three
        // steps.
        const auto next = std::find_if(word + 1, words.end(), [](const std::string& other) { return other != "-"; });
        const double time = start + step * static_cast<double>(word - words.begin());
        const double held = step * static_cast<double>(next - word);
        std::istringstream chord(*word);
        for (std::string name; std::getline(chord, name, '+');) {
            Strike(instrument, {Hertz(name), held}, time, gain);
        }
    }
    return *this;
}

Track& Track::Reverberate(double amount) {
    constexpr int ECHOES = 40;
    // The copy keeps echoes from being echoed again as `Add` changes `m_samples`.
    const std::vector<double> dry = m_samples;
    for (int echo = 0; echo < ECHOES; ++echo) {
        // Uneven spacing and alternating signs keep the echoes from ringing at a pitch of their own.
        const double delay = 0.03 + 0.011 * echo + 0.005 * std::sin(echo * echo);
        const double gain = amount * std::exp(-delay / 0.16) * (echo % 2 == 0 ? 0.4 : -0.4);
        const size_t offset = Samples(delay);
        for (size_t i = 0; i < dry.size(); ++i) {
            Add(i + offset, dry[i] * gain);
        }
    }
    return *this;
}

void Track::Save(const std::filesystem::path& path) const {
    std::vector<double> samples = m_samples;
    if (m_kind == Kind::ONE_SHOT) {
        // Short tracks fade over their last quarter: 0.15 s of a 0.6 s track.
        const size_t fade = std::min(samples.size() / 4, Samples(0.25));
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] *= FadeOut(i, samples.size(), fade);
        }
    }
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The larger of the deepest trough and the highest peak sets the scale, so neither overflows
    // 16 bits.
    const double scale = PEAK / std::max(-lowest, highest);

    std::ofstream file(path, std::ios::binary);
    WriteWaveHeader(file, m_rate, 2 * std::ssize(samples));
    for (const double sample : samples) {
        WriteLittleEndian(file, std::lround(sample * scale), 2);
    }
    // Flushing first brings out errors in buffered writes; a failed open is caught here too.
    if (!file.flush()) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

void Track::Strike(const Instrument& instrument, Note note, double start, double gain) {
    const size_t first = Samples(start);
    const size_t count = Samples(note.held + instrument.ring);
    // A 10 ms fade ends the note at zero, avoiding a click if the instrument is still sounding.
    const size_t fade = Samples(0.01);
    for (size_t i = 0; i < count; ++i) {
        Add(first + i, gain * FadeOut(i, count, fade) * instrument.level(note, static_cast<double>(i) / m_rate));
    }
}

void Track::Add(size_t index, double level) {
    if (index < m_samples.size() || m_kind == Kind::LOOP) {
        // In a loop of 100 samples, index 130 lands on 30; a one-shot drops it.
        m_samples[index % m_samples.size()] += level;
    }
}

size_t Track::Samples(double seconds) const {
    return static_cast<size_t>(std::lround(seconds * m_rate));
}

} // namespace Sounds
