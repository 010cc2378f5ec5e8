/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pictoduel-XXXXXX";
    // Replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("Cannot create " + name);
    }
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Testing
