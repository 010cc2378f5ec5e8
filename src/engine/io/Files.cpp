/*
 * Decides which bytes may not stand in a file name, with one predicate behind both the check and
 * the replacement so that the two agree.
 */
#include "engine/io/Files.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsForbiddenInName(char character) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(character);
    return byte < 0x20 || byte == 0x7F || character == '/' || character == '\\';
}

} // namespace

bool IsSafeFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, IsForbiddenInName);
}

std::string ToSafeFileName(std::string_view text) {
    std::string name(text);
    std::ranges::replace_if(name, IsForbiddenInName, '_');
    return name;
}

} // namespace Engine
