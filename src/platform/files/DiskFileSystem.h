#pragma once

#include "engine/io/Files.h"

namespace Platform {

/// Files on the local disk. A write goes to a temporary file, which is synced and then renamed over the old one.
class DiskFileSystem final : public Engine::FileSystem {
public:
    /// Asked before each step that changes the disk. Answering false makes that step fail, as a full disk would.
    using StepGate = std::function<bool()>;

    explicit DiskFileSystem(StepGate gate = nullptr) : m_gate(std::move(gate)) {}

    bool Exists(const Path& path) const override;
    std::optional<std::string> Read(const Path& path) const override;
    std::optional<std::int64_t> WriteTime(const Path& path) const override;
    std::vector<Path> List(const Path& folder) const override;
    bool Write(const Path& path, std::string_view bytes) override;
    bool Rename(const Path& from, const Path& to) override;
    bool Remove(const Path& path) override;

private:
    bool MayStep() const;
    bool WriteAndSync(const Path& path, std::string_view bytes) const;
    bool Replace(const Path& from, const Path& to) const;

    StepGate m_gate;
};

/// An open file of the system, closed when this goes. It is never inherited by another program.
class FileDescriptor {
public:
    /// A file that this creates is private to the user. After a failure, `errno` says why.
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    explicit operator bool() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

/// Creates the data folder, private to the user, and keeps other instances of the game out of it. The system lets go
/// of the lock however the program ends.
class DataFolderLock {
public:
    /// Throws std::runtime_error when the folder is in use or cannot be written to.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor m_file;
};

} // namespace Platform
