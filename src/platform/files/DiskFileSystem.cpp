/*
 * Reads, lists and replaces files through system calls, and holds a lock on the data folder. A
 * write passes through a fixed chain: create the folders, fill and sync a temporary file beside
 * the target, rename it over the target, then sync the folder. `MayStep` is asked along that
 * chain, so a gate can break it off at different points. Failures travel up as false, with the
 * reason in `errno`, until a public method logs them.
 */
#include "platform/files/DiskFileSystem.h"

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace Platform {
namespace {

using Path = std::filesystem::path;

// `List` hides names with this ending, so a temporary file left by an interrupted write is not
// taken for a finished one.
constexpr std::string_view UNFINISHED_SUFFIX = ".unfinished~";
constexpr long NANOSECONDS_PER_MILLISECOND = 1'000'000;

// Works upwards until it meets a folder that exists, then creates the missing ones on the way
// back, open to the user alone. The empty path ends the climb for a relative folder. `EEXIST` is
// accepted because another process may create the folder between the check and the call.
bool CreatePrivateFolders(const Path& folder) {
    std::error_code ignored;
    if (folder.empty() || std::filesystem::is_directory(folder, ignored)) {
        return true;
    }
    return CreatePrivateFolders(folder.parent_path()) && (mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST);
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    // `write` may take only part of the bytes, so the rest is offered again.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
        if (count < 0) {
            return false;
        }
        bytes.remove_prefix(count);
    }
    return true;
}

/// A file's age is judged by the engine's clock, which need not be the system's.
void StampWithClock(const FileDescriptor& file) {
    if (const auto clock = Engine::Services::Find<Engine::Clock>()) {
        const std::int64_t now = clock->EpochMilliseconds();
        // 1500 milliseconds become 1 second and 500000000 nanoseconds.
        const timespec time{now / 1000, now % 1000 * NANOSECONDS_PER_MILLISECOND};
        futimens(file.Number(), std::array{time, time}.data());
    }
}

std::runtime_error UnusableFolder(const Path& folder) {
    return std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), std::strerror(errno)));
}

// Runs before the lock's file is opened, since that cannot be created without its folder.
Path PrepareLockFile(const Path& folder) {
    if (!CreatePrivateFolders(folder)) {
        throw UnusableFolder(folder);
    }
    return folder / "lock";
}

} // namespace

bool DiskFileSystem::Exists(const Path& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> DiskFileSystem::Read(const Path& path) const {
    const FileDescriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> block{};
    while (file) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), block.data(), block.size()));
        if (count <= 0) {
            // A count of 0 is the end of the file, so an empty file gives an empty string, not
            // nothing.
            return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
        }
        bytes.append(block.data(), count);
    }
    return std::nullopt;
}

std::optional<std::int64_t> DiskFileSystem::WriteTime(const Path& path) const {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / NANOSECONDS_PER_MILLISECOND;
}

std::vector<Path> DiskFileSystem::List(const Path& folder) const {
    std::vector<Path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && !entry->path().native().ends_with(UNFINISHED_SUFFIX)) {
            files.push_back(entry->path());
        }
    }
    // The system lists a folder in no particular order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

bool DiskFileSystem::Write(const Path& path, std::string_view bytes) {
    // The temporary file sits in the target's own folder because `rename` cannot cross from one
    // file system to another.
    const Path unfinished = Path(path).concat(UNFINISHED_SUFFIX);
    if (MayStep() && CreatePrivateFolders(path.parent_path()) && WriteAndSync(unfinished, bytes) &&
        Replace(unfinished, path)) {
        return true;
    }
    Engine::Log::Warning("Cannot write {}: {}", path.string(), std::strerror(errno));
    unlink(unfinished.c_str());
    return false;
}

bool DiskFileSystem::Rename(const Path& from, const Path& to) {
    if (Replace(from, to)) {
        return true;
    }
    Engine::Log::Warning("Cannot rename {} to {}: {}", from.string(), to.string(), std::strerror(errno));
    return false;
}

bool DiskFileSystem::Remove(const Path& path) {
    // Starts as a failure, so that a refusal by the gate is reported too. Removing a path that
    // does not exist counts as success.
    std::error_code error = std::make_error_code(std::errc::io_error);
    if (MayStep()) {
        std::filesystem::remove_all(path, error);
    }
    if (error) {
        Engine::Log::Warning("Cannot remove {}: {}", path.string(), error.message());
    }
    return !error;
}

bool DiskFileSystem::MayStep() const {
    if (m_gate && !m_gate()) {
        // Callers report `errno`, so a refusal has to set it as a failed system call would.
        errno = EIO;
        return false;
    }
    return true;
}

bool DiskFileSystem::WriteAndSync(const Path& path, std::string_view bytes) const {
    if (!MayStep()) {
        return false;
    }
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file || !MayStep() || !WriteAll(file, bytes)) {
        return false;
    }
    // Comes after the writing, which would itself renew the time, and before the sync, which then
    // covers the stamp.
    StampWithClock(file);
    return MayStep() && fsync(file.Number()) == 0;
}

bool DiskFileSystem::Replace(const Path& from, const Path& to) const {
    if (!MayStep() || rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    // The new file is in place either way; the sync only keeps a loss of power from bringing the old one back.
    if (const FileDescriptor folder(to.parent_path(), O_RDONLY | O_DIRECTORY); folder && MayStep()) {
        fsync(folder.Number());
    }
    return true;
}

FileDescriptor::FileDescriptor(const Path& path, int flags)
    : m_number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

FileDescriptor::~FileDescriptor() {
    if (m_number >= 0) {
        close(m_number);
    }
}

// The lock belongs to the open file, so it lasts as long as this object. Only `EWOULDBLOCK` means
// that another holder has it.
DataFolderLock::DataFolderLock(const Path& folder) : m_file(PrepareLockFile(folder), O_RDWR | O_CREAT) {
    if (m_file && flock(m_file.Number(), LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    if (errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
    throw UnusableFolder(folder);
}

} // namespace Platform
