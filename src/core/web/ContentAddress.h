#pragma once

#include <string>
#include <string_view>

/// The full address of a file on the content server. `path` may come from outside: it cannot change the host.
std::string ContentAddress(std::string_view path);
