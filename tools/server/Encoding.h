#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace StandIn {

/// The content codings in which the server sends a body.
inline constexpr std::string_view IDENTITY = "identity";
inline constexpr std::string_view GZIP = "gzip";
inline constexpr std::string_view BROTLI = "br";

/// Of `offered`, given in the server's order of preference, the coding that an Accept-Encoding header rates highest.
/// "identity" when the header is absent or accepts none of them.
std::string Negotiate(std::string_view acceptEncoding, std::initializer_list<std::string_view> offered);

/// The body in one of the codings above. Throws for any other.
std::string Encode(std::string_view body, std::string_view coding);

} // namespace StandIn
