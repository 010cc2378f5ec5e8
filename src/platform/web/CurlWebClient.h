#pragma once

#include "engine/io/WebClient.h"

#include <vector>

namespace Platform {

/// Web requests through libcurl, moved along once a frame. A request reaches its server at most once: every retry is
/// the caller's.
class CurlWebClient final : public Engine::WebClient {
public:
    std::shared_ptr<Engine::WebTransfer> Send(Engine::WebRequest request, Completion completion) override;
    bool IsBusy() const override;
    void Poll() override;

    ~CurlWebClient() override;

private:
    class Transfer;

    void CollectResults();

    /// libcurl's multi handle, made for the first request so that an offline start does not pay for it.
    std::shared_ptr<void> m_multi;
    std::vector<std::shared_ptr<Transfer>> m_transfers;
};

} // namespace Platform
