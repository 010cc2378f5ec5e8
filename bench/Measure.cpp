/*
 * Takes times from the system's clocks and memory figures from the kernel's text files under
 * /proc/self, and reduces samples to single figures. Report's "name: value" lines are also read by
 * a program: the benchmark searches the floor program's output for them, so the format must stay
 * in step with that search.
 */
#include "Measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string_view>

namespace Bench {

namespace {

constexpr double KIB_PER_MB = 1024;

/// A field of /proc/self/status that is given in kB.
double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon must follow at once, so a longer field name with the same beginning does not
        // match.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            // The number's parsing skips the leading blanks and stops at the unit: "VmRSS: 204800
            // kB" gives 204800 / 1024 = 200.
            return std::stod(line.substr(field.size() + 1)) / KIB_PER_MB;
        }
    }
    // A missing field and an unreadable file both come out as 0.
    return 0;
}

double CpuMs(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // 2 s and 500000 ns make 2000.5 ms.
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuMs() {
    return CpuMs(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuMs() {
    return CpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMb() {
    return StatusMb("VmRSS");
}

double PeakResidentMb() {
    return StatusMb("VmHWM");
}

double AnonymousMb() {
    // RssAnon is VmRSS less the file-backed and shared-memory pages (RssFile, RssShmem).
    return StatusMb("RssAnon");
}

bool ResetPeakResident() {
    // Writing 5 to clear_refs sets the peak back to what is resident now.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Forces the buffered write out now, so that a refusal shows in the stream's state before it
    // is returned.
    clear.flush();
    return bool(clear);
}

double Percentile(std::vector<double> sample, double share) {
    if (sample.empty()) {
        // Also keeps size() - 1 below from wrapping round.
        return 0;
    }
    std::ranges::sort(sample);
    // Picks the nearest element without averaging. For 100 values a share of 0.99 gives 98.01, so
    // index 98; the median of four gives 1.5, rounded up to index 2.
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(sample.size() - 1)));
    return sample[std::min(index, sample.size() - 1)];
}

void Report(const std::string& name, double value) {
    fmt::print("{}: {:.3f}\n", name, value);
    // Output to a pipe is buffered in blocks, so without this the line could wait until exit.
    std::fflush(stdout);
}

} // namespace Bench
