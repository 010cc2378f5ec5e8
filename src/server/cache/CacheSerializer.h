#pragma once

#include "core/json/Json.h"

#include <optional>

/// What a cache file holds, as plain data that any thread may encode.
///
/// The encoding is binary, because JSON text would not keep the kinds of numbers, and a saved request must give the
/// very text that was signed. It starts with "PDSC" and a version byte; docs/server.md has the rest.
struct CacheSerializer {
    /// Throws std::length_error when the data are nested deeper than Deserialize accepts.
    std::string Serialize() const;

    /// Takes any bytes: none when they are damaged or of another version.
    static std::optional<CacheSerializer> Deserialize(std::string_view bytes);

    /// Records in their stored form, by id.
    Json::Table cacheObjects;
    /// Replies, by queue key.
    Json::Table cacheRequests;
    /// The requests that have not been answered.
    Json::Table localCache;
};

/// The frame of a cache file: the content's length as a little-endian int32, then the content as a gzip stream.
namespace CacheContainer {

std::string Pack(std::string_view content);

/// None when the stream is damaged or the length is not that of its content.
std::optional<std::string> Unpack(std::string_view file);

} // namespace CacheContainer
