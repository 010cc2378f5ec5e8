/*
 * Describes this machine to the engine, tells the time and hands links to an external program. The
 * facts are gathered once, while the device is built, from system files, environment variables and
 * system calls, and a setting outranks each of them. The network state is looked up on demand
 * instead and kept for a moment. A link's scheme is checked before the opener starts; the opener's
 * process id then stays in a list until `Poll` reaps it, so `Poll` has to go on being called.
 */
#include "platform/device/HostDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Setting.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/hmac.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;

template <class T>
using Override = Engine::Setting<std::optional<T>>;

const Override<std::string> UNIQUE_ID("device.uniqueId", {});
const Override<std::string> MODEL("device.model", {});
const Override<std::string> OPERATING_SYSTEM("device.operatingSystem", {});
const Override<std::string> PROCESSOR("device.processor", {});
const Override<std::string> PLATFORM("device.platform", {});
const Override<std::string> LANGUAGE("device.language", {});
const Override<std::string> REGION("device.region", {});
const Override<int> MEMORY_MEGABYTES("device.memoryMegabytes", {});
const Override<bool> REACHABLE("device.reachable", {});
const Engine::Setting<std::string> LINK_OPENER("device.linkOpener", "xdg-open");

constexpr auto REACHABILITY_LIFETIME = 1s;

/// An opener that is still running after this long is taken to be showing the link.
constexpr auto OPENER_PATIENCE = 300ms;

/// The rest of the first line that starts with `label`, without the punctuation between the two.
std::string ReadField(const char* path, std::string_view label, std::string_view fallback) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // For the label "model name", the line "model name : X1" gives "X1". An empty label fits
        // any line, so the first one with more than blanks and colons is taken.
        const std::size_t start = line.find_first_not_of(" \t:", label.size());
        if (line.starts_with(label) && start != std::string::npos) {
            return line.substr(start);
        }
    }
    return std::string(fallback);
}

/// The machine's own id is confidential, so ours is derived from it in a way that cannot be reversed.
std::string HostUniqueId() {
    const std::string machineId = ReadField("/etc/machine-id", "", "");
    constexpr std::array<unsigned char, 9> PURPOSE{'p', 'i', 'c', 't', 'o', 'd', 'u', 'e', 'l'};
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    // The machine's id is the key and `PURPOSE` the message, so a change to either gives the
    // machine a new id.
    if (machineId.empty() || !HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()), PURPOSE.data(),
                                   PURPOSE.size(), digest.data(), nullptr)) {
        return "n/a";
    }
    // SHA-256 fills 32 bytes; the first 16 become 32 hexadecimal digits.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

/// "de_DE.UTF-8@euro" gives "de_DE".
std::string HostLanguage() {
    // The first of these that is neither unset nor empty decides, in the order of precedence that
    // POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
        if (!name.empty()) {
            return std::string(name == "C" || name == "POSIX" ? "en_US" : name);
        }
    }
    return "en_US";
}

// "de_DE" gives "DE" and "zh_Hant_TW" gives "TW", but "de" has no second part and gives an empty
// region.
std::string RegionOf(const std::string& language) {
    const std::vector<std::string> parts = Engine::Strings::Split(language, '_');
    return parts.size() > 1 && parts.back().size() == 2 ? parts.back() : "";
}

Engine::DeviceFacts GatherFacts() {
    utsname system{};
    uname(&system);
    // Settled first because the region is derived from it: a language set to "fr_CA" also makes
    // the region "CA", unless that has a setting of its own.
    const std::string language = LANGUAGE->value_or(HostLanguage());
    // The product is taken before the shift: 4194304 pages of 4096 bytes give 16384.
    const auto megabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    return {
        .uniqueId = UNIQUE_ID->value_or(HostUniqueId()),
        .model = MODEL->value_or(ReadField("/sys/class/dmi/id/product_name", "", "PC")),
        .operatingSystem = OPERATING_SYSTEM->value_or(fmt::format("{} {}", system.sysname, system.release)),
        .processor = PROCESSOR->value_or(ReadField("/proc/cpuinfo", "model name", system.machine)),
        .platform = PLATFORM->value_or(system.sysname),
        .language = language,
        .region = REGION->value_or(RegionOf(language)),
        .memoryMegabytes = MEMORY_MEGABYTES->value_or(megabytes),
    };
}

bool HasConnectedInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback runs even on a machine without a network, so it must not count.
        const bool connected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (connected && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

/// A link starts with a letter, so the opener cannot take it for an option or a path.
bool IsOutwardLink(const std::string& url) {
    const std::string scheme = Engine::Strings::ToLower(url.substr(0, url.find(':')));
    // Without a colon the scheme is the whole link, and the size test fails. Digits and "+-." sort
    // before 'a', so they may follow the first letter but not replace it. A null character would
    // cut the link short once it is passed on as a C string.
    const bool wellFormed = scheme.size() < url.size() && scheme[0] >= 'a' && url.find('\0') == std::string::npos &&
                            scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos;
    return wellFormed && scheme != "file" && scheme != "data" && scheme != "javascript";
}

/// The opener gets a process group of its own, so that Ctrl+C on the game does not close the user's browser.
std::optional<pid_t> StartOpener(std::string url) {
    std::string program = *LINK_OPENER;
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The attributes' group is 0 by default, which makes the new process the leader of its own
    // group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional(process) : std::nullopt;
}

bool FailsAtOnce(pid_t process) {
    const auto deadline = std::chrono::steady_clock::now() + OPENER_PATIENCE;
    siginfo_t ending{};
    // `WNOWAIT` leaves an opener that has ended to be reaped by `Poll`. Until it ends, `si_pid`
    // stays 0.
    while (waitid(P_PID, process, &ending, WEXITED | WNOHANG | WNOWAIT) == 0 && ending.si_pid == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    // This is still 0 for an opener that outlasts the deadline. A non-zero exit code or a fatal
    // signal counts as a failure.
    return ending.si_status != 0;
}

} // namespace

HostDevice::HostDevice() : m_facts(GatherFacts()) {}

bool HostDevice::IsNetworkReachable() const {
    if (const auto now = std::chrono::steady_clock::now(); now >= m_nextReachabilityCheck) {
        m_reachable = REACHABLE->value_or(HasConnectedInterface());
        m_nextReachabilityCheck = now + REACHABILITY_LIFETIME;
    }
    return m_reachable;
}

bool HostDevice::OpenUrl(const std::string& url) {
    const std::optional<pid_t> opener = IsOutwardLink(url) ? StartOpener(url) : std::nullopt;
    if (opener) {
        // Recorded before the outcome is known, so that an opener that fails is reaped too.
        m_runningOpeners.push_back(*opener);
    }
    if (!opener || FailsAtOnce(*opener)) {
        Engine::Log::Warning("A link could not be opened with {}", *LINK_OPENER);
        return false;
    }
    Engine::Application::RequestPause(true);
    Engine::Application::RequestPause(false);
    return true;
}

void HostDevice::Poll() {
    // A result of 0 means still running. Both a reaped process and an error leave nothing more to
    // wait for.
    std::erase_if(m_runningOpeners, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

std::int64_t SystemClock::EpochMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

int SystemClock::UtcOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes summer time: 19800 gives 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace Platform
