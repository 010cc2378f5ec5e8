/*
 * Computes digests and converts Base64 through OpenSSL. Both digests first reduce their text to
 * ASCII, and GetHMAC passes its raw result on to Base64::Encode. A digest that OpenSSL refuses
 * throws, while undecodable Base64 gives none.
 */
#include "core/utils/Crypto.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace {

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // Goes by code point, not by byte, so a character of several bytes becomes a single "?".
    for (const char32_t character : Engine::Strings::ToCodePoints(text)) {
        ascii += character < 128 ? static_cast<char>(character) : '?';
    }
    return ascii;
}

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    const std::string key = ToAscii(authCreationKey);
    const std::string data = ToAscii(requestData);
    // SHA-256 fills exactly 32 bytes, so the length output below can be null. Encoded, they make
    // 44 characters.
    std::string digest(32, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(data), data.size(), BufferOf(digest),
              nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return Base64::Encode(digest);
}

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    const std::string data = ToAscii(input);
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    // The format applies to each byte. Its leading zero keeps 0x0A as "0A" and the length at 32.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus the terminating zero that
    // EVP_EncodeBlock writes. Four bytes need 9, and the resize below leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> decoder(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    EVP_DecodeInit(decoder.get());
    // Four characters decode to at most three bytes, so the text's own size is enough room.
    std::string bytes(text.size(), '\0');
    int length = 0;
    int rest = 0;
    // The final call writes behind the first one's bytes and rejects a text that ends within a
    // group of four.
    if (EVP_DecodeUpdate(decoder.get(), BufferOf(bytes), &length, BytesOf(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(decoder.get(), BufferOf(bytes) + length, &rest) < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(length) + static_cast<std::size_t>(rest));
    return bytes;
}
