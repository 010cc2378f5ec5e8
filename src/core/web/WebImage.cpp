/*
 * Request looks for a picture in memory, then in a fresh file of the disk cache, and downloads it
 * last. Each request is a Job owned by the routine that works on it, while the shared state holds
 * weak references only, so CancelRequest can find a job and empty its callbacks without stopping
 * the work. Files and downloads both pass through FinishTexture, which decodes the bytes, tells
 * the caller and fills the memory cache. Disk reads and writes wait for a limited number of turns
 * per frame. WatchProgress stands apart and follows a transfer that its caller supplies.
 */
#include "core/web/WebImage.h"

#include "analytics/named/Events.h"
#include "core/behaviours/CoroutineHelper.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/WebClient.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "records/settings/GameSettings.h"
#include "records/settings/ServiceSettings.h"

#include <fmt/format.h>
#include <map>

namespace WebImage {
namespace {

constexpr const char* NOT_A_PICTURE = "The file is not a picture";

/// One request. Cancelling it takes its callbacks away and lets it run on.
struct Job {
    std::string source; ///< An address, or the path of a file.
    std::uint64_t key = 0;
    float timeout = NO_TIMEOUT;
    SuccessCallback success;
    FailedCallback failed;
    ProgressCallback progress;
};

struct State {
    // Weak, so the cache keeps no texture alive. An entry whose texture has gone stays behind,
    // empty, until a new picture replaces it or the cache is cleared.
    std::map<std::uint64_t, std::weak_ptr<const Engine::Texture>> cachedImages;
    // One cancel key can stand for several requests, hence the multimap.
    std::multimap<std::string, std::weak_ptr<Job>> onGoingRequests;
    int diskOperations = 0;
    std::string prefixUrl;
};

Engine::RunStatic<State> s_state;

/// Counts as one of the frame's disk operations for as long as it lives.
struct DiskTurn {
    static bool IsFree() { return s_state->diskOperations < MAX_IO_OPERATIONS_PER_FRAME; }

    DiskTurn() { ++s_state->diskOperations; }
    // A copy would count down a second time without having counted up.
    DiskTurn(const DiskTurn&) = delete;
    DiskTurn& operator=(const DiskTurn&) = delete;
    ~DiskTurn() { --s_state->diskOperations; }
};

/// Takes a copy, because a callback may cancel its own request. What it throws does not reach the loader.
template <class Argument>
void Notify(std::function<void(const Argument&)> callback, const std::type_identity_t<Argument>& argument) {
    Engine::Guarded([&] { Engine::CallIfSet(callback, argument); });
}

/// FNV-1a, cut to 31 bits.
std::uint32_t HashOf(std::string_view text) {
    std::uint32_t hash = 2'166'136'261;
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 16'777'619;
    }
    return hash & INT32_MAX;
}

std::filesystem::path CacheFile(std::uint64_t key) {
    return Engine::Application::CacheFolder() / fmt::format("CACHE{}", key);
}

double CacheTimeoutSeconds() {
    const auto settings = Vovaduva::GameSettings() ? Vovaduva::GameSettings()->GetGameSettings() : nullptr;
    const auto block = settings ? settings->webImageSettings : nullptr;
    // The setting can lengthen the time but not shorten it: 7,200,000 gives 7200 seconds, while
    // 3,600,000 gives 3600 and the default of 4320 wins.
    const std::int64_t seconds = block ? block->imageCacheTimeout / 1000 : 0;
    return std::max(DEFAULT_CACHE_TIMEOUT, static_cast<double>(seconds));
}

bool IsFresh(const std::filesystem::path& file) {
    const auto written = Engine::Files().WriteTime(file);
    // A file without a write time is not fresh, so the picture is downloaded.
    return written && static_cast<double>(Engine::Time::EpochMilliseconds() - *written) / 1000 < CacheTimeoutSeconds();
}

std::shared_ptr<Job> Register(const std::string& cancelKey, Job job) {
    // Jobs that have ended are swept out at each new request; otherwise keys that nobody cancels
    // would pile up.
    std::erase_if(s_state->onGoingRequests, [](const auto& entry) { return entry.second.expired(); });
    auto registered = std::make_shared<Job>(std::move(job));
    // The map takes a weak reference only, so the job lives just as long as someone keeps the
    // returned pointer.
    s_state->onGoingRequests.emplace(cancelKey, registered);
    return registered;
}

/// Hands the picture to the caller and to the memory cache. False when the bytes are no picture.
bool FinishTexture(const Job& job, std::string_view bytes) {
    const std::optional<Engine::Bitmap> bitmap = Engine::Services::Get<Engine::ImageCodec>().Decode(bytes);
    if (!bitmap) {
        return false;
    }
    const auto texture = std::make_shared<const Engine::Texture>(*bitmap);
    Notify(job.success, {texture, false});
    // Two requests for one address can run at the same time. The texture that arrived first stays
    // cached while it is held, and the later one goes to its own caller only.
    if (auto& cached = s_state->cachedImages[job.key]; cached.expired()) {
        cached = texture;
    }
    return true;
}

void Fail(const Job& job, const std::string& error) {
    Notify(job.failed, error);
}

// The pointer is taken by value so that the suspended routine owns the job; a reference could
// dangle after the first wait.
Engine::Routine Download(std::shared_ptr<Job> job) {
    const auto transfer = Engine::Services::Get<Engine::WebClient>().Send({job->source});
    for (float timer = 0; !transfer->IsDone();) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        Notify(job->progress, {transfer->Progress(), transfer->IsDone()});
        // Asks again whether the transfer is done, so that one which ends in the frame where the
        // time runs out still counts as a result.
        if (!transfer->IsDone() && job->timeout != NO_TIMEOUT && timer > job->timeout) {
            transfer->Abort();
            Fail(*job, "timeout");
            co_return;
        }
    }
    const Engine::WebResponse& response = transfer->Response();
    if (response.Succeeded() && FinishTexture(*job, response.body)) {
        // Only bytes that decoded are saved, so an error page sent with a success status does not
        // enter the disk cache. SaveImage gets its own copy, as it may wait for frames after this
        // transfer has gone.
        CoroutineHelper::Run(SaveImage(response.body, job->key));
    } else {
        Fail(*job, response.Succeeded() ? NOT_A_PICTURE : response.error);
    }
}

// `whenUnusable` decides what a file without a picture means: Request passes a download,
// LoadImageFromDisk a failure.
Engine::Routine LoadFile(std::shared_ptr<Job> job, std::filesystem::path file, Engine::Action whenUnusable) {
    // With five turns taken, a sixth routine asks again in the next frame. No wait may come
    // between a successful test and taking the turn, or two routines could both claim the last
    // one.
    while (!DiskTurn::IsFree()) {
        co_await Engine::NextFrame();
    }
    const DiskTurn turn;
    if (!FinishTexture(*job, Engine::Files().Read(file).value_or(""))) {
        whenUnusable();
    }
    // Holds the turn until the frame ends. Without this wait it would be given back at once, and
    // the limit per frame would have no effect.
    co_await Engine::EndOfFrame();
}

void ReportOverSize(const std::string& url, const Engine::WebTransfer& transfer) {
    if (const auto analytics = Vovaduva::Analytics()) {
        analytics->SendEvent(LmAnalytics::Events::IMAGE_OVER_SIZE_LIMIT,
                             {{"url", url},
                              {"contentLength", transfer.AnnouncedBytes()},
                              {"downloadedBytes", transfer.ReceivedBytes()}});
    }
}

} // namespace

void Request(std::string url, SuccessCallback successCallback, FailedCallback failedCallback,
             ProgressCallback progressCallback, const std::string& cancelKey, float requestTimeout) {
    if (cancelKey.empty()) {
        return;
    }
    if (url.find("http") == std::string::npos) {
        url.insert(0, s_state->prefixUrl);
    }
    // Taken after the prefix is added, so that the key belongs to the full address, and before
    // `url` is moved into the job.
    const std::uint64_t key = GetHashCodeInt64(url);
    const auto job = Register(cancelKey, {std::move(url), key, requestTimeout, std::move(successCallback),
                                          std::move(failedCallback), std::move(progressCallback)});
    const auto download = [job] { CoroutineHelper::Run(Download(job)); };
    // Indexing adds an empty entry for a new key; its lock() gives null, just as for a texture
    // that has gone.
    if (const auto texture = s_state->cachedImages[key].lock()) {
        Notify(job->progress, {1, true});
        Notify(job->success, {texture, true});
    } else if (IsFresh(CacheFile(key))) {
        CoroutineHelper::Run(LoadFile(job, CacheFile(key), download));
    } else {
        download();
    }
}

void LoadImageFromDisk(const std::string& filePath, SuccessCallback successCallback, FailedCallback failedCallback,
                       const ProgressCallback& /*progressCallback*/, const std::string& cancelKey) {
    const auto job = Register(cancelKey, {.source = Engine::Strings::ReplaceAll(filePath, "file://", ""),
                                          .key = GetHashCodeInt64(filePath),
                                          .success = std::move(successCallback),
                                          .failed = std::move(failedCallback)});
    CoroutineHelper::Run(LoadFile(job, job->source, [job] { Fail(*job, NOT_A_PICTURE); }));
}

void CancelRequest(const std::string& key) {
    // Each call takes out one entry, and an empty node ends the loop.
    while (const auto entry = s_state->onGoingRequests.extract(key)) {
        if (const auto job = entry.mapped().lock()) {
            job->success = nullptr;
            job->failed = nullptr;
            job->progress = nullptr;
        }
    }
}

void ClearCache() {
    s_state->cachedImages.clear();
}

void SetPrefixURL(std::string prefix) {
    s_state->prefixUrl = std::move(prefix);
}

Engine::Routine SaveImage(std::string bytes, std::uint64_t key) {
    while (!DiskTurn::IsFree()) {
        co_await Engine::NextFrame();
    }
    const DiskTurn turn;
    // A picture that could not be kept is simply downloaded again.
    std::ignore = Engine::Files().Write(CacheFile(key), bytes);
    // Keeps the turn to the end of the frame, as in LoadFile.
    co_await Engine::EndOfFrame();
}

std::uint64_t GetHashCodeInt64(std::string_view input) {
    const std::size_t half = input.size() / 2;
    // For "abcde" the half is 2: the hash of "ab" goes into bits 32 to 62 and that of "cde" into
    // bits 0 to 30.
    return std::uint64_t{HashOf(input.substr(0, half))} << 32 | HashOf(input.substr(half));
}

Engine::Routine WatchProgress(std::shared_ptr<Engine::WebTransfer> transfer, std::string url,
                              ProgressCallback progressCallback, bool ignoreFileSize) {
    bool reported = false;
    while (true) {
        // The larger count catches a size announced in advance as well as a body that grows
        // without one.
        const std::int64_t size = std::max(transfer->AnnouncedBytes(), transfer->ReceivedBytes());
        // The exchange runs only once the size is over the limit, so the event is sent once per
        // watch. A picture of 300,000 bytes is reported and goes on loading; one of 1,100,000 is
        // also aborted, unless its size is to be ignored.
        if (size > ANALYTICS_TRIGGER_SIZE_DEFAULT && !std::exchange(reported, true)) {
            ReportOverSize(url, *transfer);
        }
        if (!ignoreFileSize && size > MAX_SIZE_BYTES) {
            transfer->Abort();
            co_return;
        }
        // Comes before the test for the end, so that the callback also sees the final state with
        // `isDone` set.
        Notify(progressCallback, {transfer->Progress(), transfer->IsDone()});
        if (transfer->IsDone()) {
            co_return;
        }
        co_await Engine::FixedStep();
    }
}

} // namespace WebImage
