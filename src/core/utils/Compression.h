#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Gzip streams. Any thread may use these; a damaged or cut-off stream gives none.
namespace Compression {

std::string GZip(std::string_view bytes);
std::optional<std::string> GUnzip(std::string_view stream);

/// The stream as Base64.
std::string CompressStringGZip(std::string_view inputString);

/// Drops a byte-order mark.
std::optional<std::string> DecompressStringGZip(std::string_view compressedString);

} // namespace Compression
