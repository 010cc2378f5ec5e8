#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace StandIn {

/// The PEM files with which the server proves who it is.
struct Identity {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

/// The identity kept in `folder`. The first call makes a self-signed one that is valid for this machine alone.
Identity LoadOrMakeIdentity(const std::filesystem::path& folder);

/// The Base64 text of the message's HMAC-SHA256.
std::string Sign(std::string_view key, std::string_view message);

/// Whether `signature` is that of the message; compared in constant time.
bool IsSignedBy(std::string_view key, std::string_view message, std::string_view signature);

/// An unguessable text of hexadecimal digits.
std::string RandomToken(std::size_t digits);

} // namespace StandIn
