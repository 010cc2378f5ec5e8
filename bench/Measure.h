#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

/// Clocks, memory and statistics for the benchmark programs. Times are in milliseconds, memory in megabytes.
namespace Bench {

/// The screen that both the game and the floor are measured on.
constexpr glm::ivec2 SCREEN_SIZE{540, 960};

/// Asks a program to draw one frame and print the moment it was finished, for its start to be timed from outside.
constexpr std::string_view FIRST_FRAME_OPTION = "--first-frame";

/// Asks the benchmark to measure only the frames of a drawing round, in a real window on the display.
constexpr std::string_view ON_DISPLAY_OPTION = "--on-display";

/// The machine's monotonic clock, which a parent and its child read alike.
double NowMs();

/// The time that the calling thread itself has run, without waiting and without other threads' work.
double ThreadCpuMs();

/// The time that all of this process's threads have run, the driver's rasterising threads among them.
double ProcessCpuMs();

/// Resident memory now, and the most there has been in this process.
double ResidentMb();
double PeakResidentMb();

/// The resident part of the heap, the stacks and the other anonymous mappings: what a leak grows, and what a font or
/// an image file paging in from its mapping does not.
double AnonymousMb();

/// Forgets the peak, so that the next PeakResidentMb covers only what follows. False when the system does not allow it.
bool ResetPeakResident();

/// Sorts a copy; an empty sample gives 0.
double Percentile(std::vector<double> sample, double share);
inline double Median(std::vector<double> sample) {
    return Percentile(std::move(sample), 0.5);
}

/// Prints "name: value" with the value rounded to three decimals.
void Report(const std::string& name, double value);

} // namespace Bench
