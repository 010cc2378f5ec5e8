/*
 * Picks a content coding from an Accept-Encoding header and compresses a body with it. Negotiate
 * asks RatingIn about each offered coding; RatingIn splits the header at its commas and has
 * WeightOf read the weights. Encode takes the chosen name and returns the whole result as one
 * string. Both compressors size their output for the worst case beforehand, so one call to the
 * library is enough.
 */
#include "tools/server/Encoding.h"

#include "tools/server/Documents.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace StandIn {
namespace {

/// Adds gzip's header and trailer to zlib's stream.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
// This is zlib's default on its scale from 1 to 9, where more memory buys speed and smaller
// output.
constexpr int MEMORY_LEVEL = 8;

/// The weight of an entry such as "gzip;q=0.5": 1 without one, 0 for one that cannot be read.
double WeightOf(std::string_view parameters) {
    const auto at = parameters.find("q=");
    if (at == std::string_view::npos) {
        return 1;
    }
    const std::string_view text = Trimmed(parameters.substr(at + 2));
    double weight = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), weight);
    // The number must reach to the end of the text: "0.5" gives 0.5, "0.5x" gives 0, and "7" is
    // clamped to 1.
    return error == std::errc() && end == text.data() + text.size() ? std::clamp(weight, 0.0, 1.0) : 0;
}

/// How the header rates a coding that it names, or that its "*" stands for.
std::optional<double> RatingIn(std::string_view header, std::string_view coding) {
    std::optional<double> rating;
    std::optional<double> anyOther;
    while (!header.empty()) {
        const auto comma = header.find(',');
        const std::string_view entry = header.substr(0, comma);
        // The last entry has no comma after it and leaves the header empty, which ends the loop.
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        const auto semicolon = entry.find(';');
        const std::string_view name = Trimmed(entry.substr(0, semicolon));
        const double weight = semicolon == std::string_view::npos ? 1 : WeightOf(entry.substr(semicolon + 1));
        if (IsCaselessly(name, coding)) {
            rating = weight;
        } else if (name == "*") {
            anyOther = weight;
        }
    }
    // A coding's own entry beats "*" wherever it stands: "gzip;q=0, *" rates gzip 0 and br 1. The
    // result is empty when neither applies.
    return rating ? rating : anyOther;
}

std::string Gzipped(std::string_view body) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("Cannot start gzip");
    }
    std::string out(deflateBound(&stream, body.size()), '\0');
    // The input pointer of zlib is not const by default, hence the cast; deflate only reads from
    // it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH asks for the whole stream at once, so anything but Z_STREAM_END means that it is
    // incomplete.
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Releases the stream before the result is checked, so that the exception below leaks nothing.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("Cannot gzip a reply");
    }
    return out;
}

std::string Brotli(std::string_view body) {
    std::string out(BrotliEncoderMaxCompressedSize(body.size()), '\0');
    std::size_t size = out.size();
    // The size limit is 0 when it would overflow, hence the test for an empty buffer. `size` goes
    // in as the capacity and comes back as the length written.
    if (out.empty() || BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT,
                                             body.size(), reinterpret_cast<const std::uint8_t*>(body.data()), &size,
                                             reinterpret_cast<std::uint8_t*>(out.data())) != BROTLI_TRUE) {
        throw std::runtime_error("Cannot compress a reply with Brotli");
    }
    out.resize(size);
    return out;
}

} // namespace

std::string Negotiate(std::string_view acceptEncoding, std::initializer_list<std::string_view> offered) {
    std::string_view best = IDENTITY;
    double bestRating = 0;
    for (const std::string_view coding : offered) {
        const double rating = RatingIn(acceptEncoding, coding).value_or(0);
        // Only a higher rating replaces the best, so the coding offered first wins a tie, and one
        // rated 0 is not chosen. With br offered before gzip, "gzip, br" gives br, but "gzip,
        // br;q=0.5" gives gzip.
        if (rating > bestRating) {
            best = coding;
            bestRating = rating;
        }
    }
    return std::string(best);
}

std::string Encode(std::string_view body, std::string_view coding) {
    if (coding == IDENTITY) {
        return std::string(body);
    }
    if (coding == GZIP) {
        return Gzipped(body);
    }
    if (coding == BROTLI) {
        return Brotli(body);
    }
    throw std::invalid_argument("Unknown content coding " + std::string(coding));
}

} // namespace StandIn
