#pragma once

#include <stdexcept>
#include <string_view>

/// What the fuzzers feed with arbitrary bytes: each reader of outside data, and the promise that what it accepts can be
/// written and read back unchanged. A target throws `Broken` when that promise fails; any other way out but a return
/// is a crash.
namespace Fuzz {

struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

/// Any text: the JSON codec.
void JsonText(std::string_view bytes);
/// A game server reply, envelope and all, turned into records and into the cache file's form.
void ServerReply(std::string_view bytes);
/// A cache file as it lies on disk.
void CacheFile(std::string_view bytes);
/// A save bucket's stored record.
void SaveBucket(std::string_view bytes);
/// A recorded drawing.
void Recording(std::string_view bytes);

} // namespace Fuzz
