#pragma once

#include <optional>
#include <string>
#include <string_view>

// Any thread may use these. The digests read their texts as ASCII: any other character counts as "?".

namespace Crypto {

/// HMAC-SHA256, as Base64.
std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);

} // namespace Crypto

namespace Encryption {

/// 32 upper-case hexadecimal digits.
std::string CalculateMD5Hash(std::string_view input);

} // namespace Encryption

namespace Base64 {

std::string Encode(std::string_view bytes);

/// None when the text is not Base64. White space is passed over.
std::optional<std::string> Decode(std::string_view text);

} // namespace Base64
