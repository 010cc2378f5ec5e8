/*
 * Gives the server its TLS identity, message signatures and random tokens, all through OpenSSL. An
 * identity is reused when its files exist; otherwise a new P-256 key signs its own certificate,
 * and both are stored as PEM. Signatures are checked by computing them afresh from the same key
 * and message. Failed calls that pass through Require end in an exception, and the owning pointers
 * then free what was made so far.
 */
#include "tools/server/Cryptography.h"

#include "tools/server/Files.h"

#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace StandIn {
namespace {

constexpr long SECONDS_PER_DAY = 24L * 60 * 60;
constexpr long CERTIFICATE_DAYS = 3650;

// Frees an OpenSSL object with its own function when the scope ends, also by an exception. The
// integral_constant converts to the function it wraps, so the deleter itself stores nothing.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("A call of the TLS library failed");
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void AddExtension(X509* certificate, int kind, const char* value) {
    // X509_add_ext stores a copy, so the extension made here is still ours to free. The -1 below
    // appends it to the list.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

Owned<X509, X509_free> MakeCertificate(EVP_PKEY* key) {
    Owned<X509, X509_free> owner(X509_new());
    X509* certificate = owner.get();
    Require(certificate != nullptr);
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starting a day back lets clients whose clocks run somewhat behind accept a new certificate
    // at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -SECONDS_PER_DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate), CERTIFICATE_DAYS * SECONDS_PER_DAY);
    X509_set_pubkey(certificate, key);

    // Trust stores find certificates by name, so each one gets its own.
    const std::string commonName = "Pictoduel stand-in server " + RandomToken(8);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Bytes(commonName), -1, -1, 0);
    // The issuer is the certificate's own subject, as self-signing needs. The name is copied here,
    // so its entry must be added before.
    X509_set_issuer_name(certificate, name);

    // Clients check the host they connect to against this list, so only these two match.
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Signing comes last because the signature covers the fields set above. It returns the
    // signature's length, or 0 on failure.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

template <typename Writer>
void WritePem(const std::filesystem::path& path, Writer write) {
    const Owned<BIO, BIO_free> buffer(BIO_new(BIO_s_mem()));
    Require(buffer && write(buffer.get()) == 1);
    char* text = nullptr;
    // This only points `text` into the buffer's own memory, so the bytes must be written before
    // `buffer` is freed.
    const long length = BIO_get_mem_data(buffer.get(), &text);
    WritePrivateFile(path, {text, static_cast<std::size_t>(length)});
}

} // namespace

Identity LoadOrMakeIdentity(const std::filesystem::path& folder) {
    Identity identity{folder / "certificate.pem", folder / "private-key.pem"};
    // One file alone is not enough: a key and a certificate from different runs do not belong
    // together, so both are made anew.
    if (exists(identity.certificate) && exists(identity.privateKey)) {
        return identity;
    }
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Require(key != nullptr);
    const auto certificate = MakeCertificate(key.get());
    WritePem(identity.privateKey,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(identity.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return identity;
}

std::string Sign(std::string_view key, std::string_view message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned digestLength = 0;
    Require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(), digest.data(),
                 &digestLength) != nullptr);
    // Base64 makes 4 characters of every 3 bytes, so a 32-byte digest gives 44, and
    // EVP_EncodeBlock adds a zero byte. Twice the largest digest leaves room for both; the
    // returned length leaves out the zero.
    std::array<unsigned char, 2 * digest.size()> text{};
    const int length = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(digestLength));
    return {text.begin(), text.begin() + length};
}

bool IsSignedBy(std::string_view key, std::string_view message, std::string_view signature) {
    const std::string expected = Sign(key, message);
    // The sizes must match first, since CRYPTO_memcmp reads the same number of bytes from both
    // texts.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string RandomToken(std::size_t digits) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::vector<unsigned char> noise(digits);
    Require(RAND_bytes(noise.data(), static_cast<int>(digits)) == 1);
    std::string token;
    for (const unsigned char byte : noise) {
        // A byte has 256 values, a multiple of 16, so the remainder favours no digit.
        token += DIGITS[byte % DIGITS.size()];
    }
    return token;
}

} // namespace StandIn
