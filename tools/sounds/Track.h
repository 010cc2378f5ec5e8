#pragma once

#include "Instruments.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Sounds {

/// A mono recording of fixed length that phrases are played onto.
class Track {
public:
    /// A one-shot fades out at its end. In a loop, whatever rings past the end sounds at the start, so it has no seam.
    enum class Kind { ONE_SHOT, LOOP };

    explicit Track(double seconds, Kind kind = Kind::ONE_SHOT, int rate = 44100);

    /// Plays one word of `phrase` every `step` seconds from `start`. A word is a note ("C5", "F#4") or a chord
    /// ("C4+E4+G4"); "-" holds the word before it and "." is a rest. A "|" marks a bar and takes no time.
    Track& Play(const Instrument& instrument, const std::string& phrase, double step, double gain = 1,
                double start = 0);

    /// Adds the echoes of a small room to everything played so far.
    Track& Reverberate(double amount);

    /// Writes a 16-bit WAV file, scaled so that every track peaks at the same level. Throws if it cannot.
    void Save(const std::filesystem::path& path) const;

private:
    void Strike(const Instrument& instrument, Note note, double start, double gain);
    void Add(size_t index, double level);
    size_t Samples(double seconds) const;

    Kind m_kind;
    int m_rate;
    std::vector<double> m_samples;
};

} // namespace Sounds
