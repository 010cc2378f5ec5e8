#include "platform/web/CurlWebClient.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Setting.h"

#include <curl/curl.h>

#include <cstdlib>

namespace Platform {
namespace {

/// A PEM file whose certificates are trusted in addition to the system's.
const Engine::Setting<std::string> TRUSTED_CERTIFICATE("network.trustedCertificate", "");
const Engine::Setting<int> LARGEST_REPLY_MEGABYTES("network.largestReplyMegabytes", 64);

constexpr const char* SCHEMES = "http,https";
constexpr long MOST_REDIRECTS = 8;
constexpr long STALL_SECONDS = 60;
constexpr int FIRST_ERROR_STATUS = 400;

bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// False when the address has no scheme, which libcurl would guess, or a text could spill into the next header.
bool IsWellFormed(const Engine::WebRequest& request) {
    const auto spills = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    return request.url.find("://") != std::string::npos && !BreaksLine(request.url) && !BreaksLine(request.method) &&
           std::ranges::none_of(request.headers, spills);
}

/// The user's own exceptions, which libcurl drops once it is given any, and this machine.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    listed = listed ? listed : std::getenv("NO_PROXY");
    const std::string_view hosts = listed ? listed : "";
    return hosts == "*" ? "*" : fmt::format("localhost,127.0.0.0/8,::1,{}", hosts);
}

} // namespace

class CurlWebClient::Transfer final : public Engine::WebTransfer {
public:
    Transfer(CURLM* multi, Engine::WebRequest request, Completion completion)
        : m_multi(multi), m_request(std::move(request)), m_completion(std::move(completion)) {
        if (!IsWellFormed(m_request)) {
            m_result = CURLE_URL_MALFORMAT;
            return;
        }
        SetLimits();
        SetTrust();
        SetRequest();
        SetReceivers();
        if (curl_multi_add_handle(m_multi, m_easy.get()) != CURLM_OK) {
            m_result = CURLE_FAILED_INIT;
        }
    }

    bool IsDone() const override { return m_done; }
    const Engine::WebResponse& Response() const override { return m_response; }
    std::int64_t ReceivedBytes() const override { return m_receivedBytes; }
    std::int64_t AnnouncedBytes() const override { return m_announcedBytes; }

    void Abort() override {
        if (!m_done) {
            m_response = {.error = "Request aborted"};
            Close();
            m_completion = nullptr;
        }
    }

    void SetResult(CURLcode result) { m_result = result; }

    void CompleteIfOver() {
        if (m_done || !m_result) {
            return;
        }
        // A failure keeps the status and the bytes that came before it, so that a caller can tell a reply that broke
        // off from none at all.
        if (m_easy) {
            ReadStatusAndHeaders();
        }
        if (*m_result != CURLE_OK) {
            m_response.error = TransportError();
        }
        Close();
        Engine::Guarded([this] { Engine::CallOnce(m_completion, m_response); });
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    template <class Value>
    Value Info(CURLINFO name) const {
        Value value{};
        curl_easy_getinfo(m_easy.get(), name, &value);
        return value;
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, SCHEMES);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, SCHEMES);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_TIMEOUT_MS,
            long{Engine::TruncateToInt(std::ceil(std::max(m_request.timeoutSeconds, 0.0f) * 1000))});
        Set(CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // libcurl silently repeats a request that got no answer on a kept connection, which could repeat a purchase.
        Set(CURLOPT_FORBID_REUSE, 1L);
        // Otherwise an abort waits, on the main thread, for a name look-up that is under way.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    /// The system's authorities come from its certificate folder, which is searched on demand. That frees the bundle's
    /// place for our own certificate, and spares each connection the frames that parsing the bundle would take.
    void SetTrust() {
        if (!TRUSTED_CERTIFICATE->empty()) {
            Set(CURLOPT_CAINFO, TRUSTED_CERTIFICATE->c_str());
        } else if (Info<char*>(CURLINFO_CAPATH)) {
            Set<const char*>(CURLOPT_CAINFO, nullptr);
        }
    }

    void SetRequest() {
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_ACCEPT_ENCODING, "");
        if (m_request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (m_request.method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            Set(CURLOPT_POSTFIELDS, m_request.body.data());
            Set(CURLOPT_CUSTOMREQUEST, m_request.method == "POST" ? nullptr : m_request.method.c_str());
        }
        m_headerLines.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : m_request.headers) {
            curl_slist_append(m_headerLines.get(), fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, m_headerLines.get());
    }

    /// Runs before each request of the exchange goes out, the first and every redirect, once its connection is open.
    /// A request that HTTPS has carried so far never falls back to plain HTTP, which would show its body to anyone.
    bool MaySend() {
        const char* scheme = Info<char*>(CURLINFO_SCHEME);
        const bool isSecure = scheme && Engine::Strings::ToLower(scheme) == "https";
        m_leftHttps = m_wasSecure && !isSecure;
        m_wasSecure = m_wasSecure || isSecure;
        return !m_leftHttps;
    }

    void SetReceivers() {
        const curl_prereq_callback maySend = [](void* self, char*, char*, int, int) {
            return static_cast<Transfer*>(self)->MaySend() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
        };
        Set(CURLOPT_PREREQFUNCTION, maySend);
        Set(CURLOPT_PREREQDATA, this);
        const curl_write_callback receive = [](char* bytes, std::size_t, std::size_t count, void* self) {
            return static_cast<Transfer*>(self)->Append({bytes, count}) ? count : 0;
        };
        Set(CURLOPT_WRITEFUNCTION, receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
    }

    bool Append(std::string_view bytes) {
        m_receivedBytes += std::ssize(bytes);
        m_announcedBytes = std::max<std::int64_t>(Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0);
        m_tooLarge = m_receivedBytes > std::int64_t{*LARGEST_REPLY_MEGABYTES} << 20;
        if (!m_tooLarge) {
            m_response.body += bytes;
        }
        return !m_tooLarge;
    }

    void ReadStatusAndHeaders() {
        m_response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (m_response.status >= FIRST_ERROR_STATUS) {
            m_response.error = fmt::format("HTTP status {}", m_response.status);
        }
        constexpr int LAST_REQUEST = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(m_easy.get(), CURLH_HEADER, LAST_REQUEST, header))) {
            m_response.headers[Engine::Strings::ToLower(header->name)] = header->value;
        }
    }

    std::string TransportError() const {
        if (m_tooLarge) {
            return "The reply is too large";
        }
        return m_leftHttps ? "A redirect would leave HTTPS" : curl_easy_strerror(*m_result);
    }

    void Close() {
        curl_multi_remove_handle(m_multi, m_easy.get());
        m_easy.reset();
        m_done = true;
    }

    CURLM* m_multi;
    Engine::WebRequest m_request;
    Completion m_completion;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
    std::optional<CURLcode> m_result;
    Engine::WebResponse m_response;
    std::int64_t m_receivedBytes = 0;
    std::int64_t m_announcedBytes = 0;
    bool m_tooLarge = false;
    bool m_wasSecure = false;
    bool m_leftHttps = false;
    bool m_done = false;
};

CurlWebClient::~CurlWebClient() {
    for (const auto& transfer : m_transfers) {
        transfer->Abort();
    }
}

std::shared_ptr<Engine::WebTransfer> CurlWebClient::Send(Engine::WebRequest request, Completion completion) {
    if (!m_multi) {
        [[maybe_unused]] static const CURLcode s_initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi.reset(curl_multi_init(), curl_multi_cleanup);
    }
    return m_transfers.emplace_back(
        std::make_shared<Transfer>(m_multi.get(), std::move(request), std::move(completion)));
}

bool CurlWebClient::IsBusy() const {
    return !std::ranges::all_of(m_transfers, &Transfer::IsDone);
}

void CurlWebClient::Poll() {
    if (m_transfers.empty()) {
        return;
    }
    CollectResults();
    // A completion may send or abort other requests.
    for (const auto& transfer : std::vector(m_transfers)) {
        transfer->CompleteIfOver();
    }
    std::erase_if(m_transfers, std::mem_fn(&Transfer::IsDone));
}

void CurlWebClient::CollectResults() {
    int remaining = 0;
    curl_multi_perform(m_multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->SetResult(message->data.result);
    }
}

} // namespace Platform
