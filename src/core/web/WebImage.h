#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Texture;
class WebTransfer;
} // namespace Engine

struct ProgressResponse {
    float progress = 0; ///< From 0 to 1.
    bool isDone = false;
};

/// Fetches pictures through two caches: one in memory, which lasts while someone holds the texture, and one on disk.
/// Requests are grouped under a cancel key of the caller's choice. Any callback may be empty.
namespace WebImage {

/// The least time, in seconds, for which a file of the disk cache is used.
constexpr double DEFAULT_CACHE_TIMEOUT = 4320;
constexpr int ANALYTICS_TRIGGER_SIZE_DEFAULT = 204'800;
constexpr int MAX_SIZE_BYTES = 1'048'576;
constexpr int MAX_IO_OPERATIONS_PER_FRAME = 5;
constexpr float NO_TIMEOUT = -1;

struct ServerImage {
    std::shared_ptr<const Engine::Texture> texture;
    bool isCached = false; ///< True when it came from the memory cache.
};

using SuccessCallback = std::function<void(const ServerImage&)>;
using FailedCallback = std::function<void(const std::string& error)>;
using ProgressCallback = std::function<void(const ProgressResponse&)>;

/// A cached picture may arrive before this returns. `requestTimeout` is in seconds of scaled frame time. With an empty
/// cancel key nothing happens at all.
void Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback,
             ProgressCallback progressCallback, const std::string& cancelKey, float requestTimeout = NO_TIMEOUT);

/// Reads a picture file, named by its path or by a "file://" address. It reports no progress.
void LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback, FailedCallback failedCallback,
                       const ProgressCallback& progressCallback, const std::string& cancelKey);

/// None of the callbacks given under this key so far will run. The pictures still reach the caches.
void CancelRequest(const std::string& key);

/// Empties the memory cache.
void ClearCache();

/// Goes in front of every later address that does not contain "http".
void SetPrefixURL(std::string prefix);

/// Writes the disk cache's file for `key`, in its turn.
Engine::Routine SaveImage(std::string bytes, std::uint64_t key);

/// The key of an address in both caches. It is the same in every run.
std::uint64_t GetHashCodeInt64(std::string_view input);

/// Reports the progress of a download of `url` at each fixed step. An oversize picture is reported to analytics, and
/// one above MAX_SIZE_BYTES is aborted unless `ignoreFileSize`.
Engine::Routine WatchProgress(std::shared_ptr<Engine::WebTransfer> transfer, std::string url,
                              ProgressCallback progressCallback, bool ignoreFileSize);

} // namespace WebImage
