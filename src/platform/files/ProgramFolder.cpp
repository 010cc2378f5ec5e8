#include "platform/files/ProgramFolder.h"

namespace Platform {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Platform
