/*
 * Reads and writes whole files and manages the folder for the server's data. A write goes to a
 * draft that replaces the target only once it is complete, so a failed write leaves the old file
 * in place.
 */
#include "tools/server/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace StandIn {

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WritePrivateFile(const std::filesystem::path& path, std::string_view bytes) {
    // mkstemp replaces the X's to make an unused name. The draft lies beside the target because a
    // rename cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
    }
    const bool complete = write(file, bytes.data(), bytes.size()) == std::ssize(bytes);
    // close stands first in the test so that it also runs after a short write.
    if (close(file) != 0 || !complete) {
        std::filesystem::remove(draft);
        throw std::runtime_error("Cannot write all of " + path.string());
    }
    std::filesystem::rename(draft, path);
}

// m_temporary is declared before m_path, so it is set before `path` is moved from.
DataFolder::DataFolder(std::filesystem::path path) : m_temporary(path.empty()), m_path(std::move(path)) {
    if (!m_temporary) {
        std::filesystem::create_directories(m_path);
        return;
    }
    std::string name = std::filesystem::temp_directory_path() / "pictoduel-server-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    m_path = name;
}

DataFolder::~DataFolder() {
    if (m_temporary) {
        // With an error code, remove_all does not throw on a failed removal, which would end the
        // program inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}

} // namespace StandIn
