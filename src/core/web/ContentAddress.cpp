#include "core/web/ContentAddress.h"

#include "engine/base/Strings.h"
#include "engine/runtime/Setting.h"

namespace {

const Engine::Setting<std::string> BASE_ADDRESS("server.contentAddress", "https://127.0.0.1:8743/content/");

/// What has a meaning in an address, and "%" so that a path that is already encoded stays as it is.
constexpr std::string_view RESERVED_CHARACTERS = "%:/?#[]@!$&'()*+,;=";

} // namespace

std::string ContentAddress(std::string_view path) {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    return BASE_ADDRESS->substr(0, BASE_ADDRESS->find_last_not_of('/') + 1) + "/" +
           Engine::Strings::PercentEncode(path, RESERVED_CHARACTERS);
}
