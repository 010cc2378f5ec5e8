/*
 * Packs and unpacks gzip data in memory with zlib, optionally wrapped in Base64. Both directions
 * set up their own stream and then share Pump, which takes the zlib step and end functions as
 * parameters. Failing to set up a stream throws, whereas bad input to the unpacking side comes
 * back as an empty optional.
 */
#include "core/utils/Compression.h"

#include "core/utils/Crypto.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Runs all of `input` through a stream that has been set up, and ends the stream.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                                int (*end)(z_streamp)) {
    // Ends the stream on every way out, including an exception from the growing output.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    // Z_OK means that there is more to do. With 40000 bytes of output the passes append 16384,
    // 16384 and 7232. Input that stops early yields Z_BUF_ERROR, which leaves the loop without
    // reaching Z_STREAM_END.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = step(&stream, flush);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string Compression::GZip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) ==
        Z_OK) {
        if (std::optional<std::string> packed = Pump(stream, bytes, deflate, Z_FINISH, deflateEnd)) {
            return std::move(*packed);
        }
    }
    throw std::bad_alloc();
}

std::optional<std::string> Compression::GUnzip(std::string_view stream) {
    z_stream state{};
    if (inflateInit2(&state, GZIP_WINDOW_BITS) != Z_OK) {
        throw std::bad_alloc();
    }
    return Pump(state, stream, inflate, Z_NO_FLUSH, inflateEnd);
}

std::string Compression::CompressStringGZip(std::string_view inputString) {
    return Base64::Encode(GZip(inputString));
}

std::optional<std::string> Compression::DecompressStringGZip(std::string_view compressedString) {
    const std::optional<std::string> stream = Base64::Decode(compressedString);
    std::optional<std::string> text = stream ? GUnzip(*stream) : std::nullopt;
    // The mark is three bytes long and is dropped only at the very start.
    if (text && text->starts_with(BYTE_ORDER_MARK)) {
        text->erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}
