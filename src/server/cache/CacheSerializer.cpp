/*
 * Turns the three tables of a cache into one byte string and back, and frames such a string with
 * its length and gzip. Writer and Reader mirror each other: a value is a one-byte tag and its
 * content, and texts, lists and tables lead with a 32-bit count. The tables follow one another
 * without names, so both sides must keep the same order. Nesting that is too deep throws while
 * writing; damage found while reading ends as an empty optional.
 */
#include "server/cache/CacheSerializer.h"

#include "core/json/JsonSerializer.h"
#include "core/utils/Compression.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the file as they are");

// Deserialize refuses content that starts otherwise, so a change of the layout needs a new last
// byte.
constexpr std::string_view HEADER = "PDSC\x01";

/// Leaves room for the tables that the file wraps around the deepest JSON.
constexpr int MAX_DEPTH = JsonSerializer::MAX_DEPTH + 8;

// The position of each name is the byte in the file, from 0 for NOTHING to 8 for TABLE. Add new
// kinds at the end, or stored files change their meaning.
enum class Tag : std::uint8_t { NOTHING, BOOL, INT32, INT64, FLOAT, DOUBLE, TEXT, LIST, TABLE };

template <class Number>
void Append(std::string& bytes, Number number) {
    bytes.append(std::bit_cast<std::array<char, sizeof(Number)>>(number).data(), sizeof(Number));
}

class Writer {
public:
    void Write(const Json::Table& table) {
        Open(Tag::TABLE, table.size());
        for (const auto& [key, value] : table) {
            WriteText(key);
            Write(value);
        }
        // Only open containers count towards the depth, so neighbours do not add up.
        --m_depth;
    }

    std::string bytes{HEADER};

private:
    void Write(const Json::Value& value) {
        // The overload is chosen by the exact type held, which is how an int32 and an int64 of
        // equal value keep different tags.
        value.Visit([this](const auto& content) { Write(content); });
    }

    void Write(std::monostate) { Append(bytes, Tag::NOTHING); }
    void Write(bool value) { WriteNumber(Tag::BOOL, value); }
    void Write(std::int32_t value) { WriteNumber(Tag::INT32, value); }
    void Write(std::int64_t value) { WriteNumber(Tag::INT64, value); }
    void Write(float value) { WriteNumber(Tag::FLOAT, value); }
    void Write(double value) { WriteNumber(Tag::DOUBLE, value); }

    void Write(const std::string& text) {
        Append(bytes, Tag::TEXT);
        WriteText(text);
    }

    void Write(const Json::List& list) {
        Open(Tag::LIST, list.size());
        for (const Json::Value& element : list) {
            Write(element);
        }
        --m_depth;
    }

    template <class Number>
    void WriteNumber(Tag tag, Number number) {
        Append(bytes, tag);
        Append(bytes, number);
    }

    void WriteText(const std::string& text) {
        Append(bytes, static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }

    void Open(Tag tag, std::size_t count) {
        // The same limit as in Reader::ReadCount, with the outermost table at depth 1 on both
        // sides, so whatever passes here can be read back.
        if (++m_depth > MAX_DEPTH) {
            throw std::length_error("the data are nested too deeply");
        }
        WriteNumber(tag, static_cast<std::uint32_t>(count));
    }

    int m_depth = 0;
};

/// Throws Damaged rather than read past the end. No count sizes an allocation: elements are added as they are read.
class Reader {
public:
    struct Damaged : std::exception {};

    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    bool IsAtEnd() const { return m_rest.empty(); }

    Json::Table ReadSection() {
        if (ReadNumber<Tag>() != Tag::TABLE) {
            throw Damaged();
        }
        return ReadTable(1);
    }

private:
    std::string_view Take(std::size_t count) {
        if (count > m_rest.size()) {
            throw Damaged();
        }
        // Gives the front and keeps the rest: with 10 bytes left, Take(4) returns the first 4 and
        // leaves 6.
        return std::exchange(m_rest, m_rest.substr(count)).substr(0, count);
    }

    template <class Number>
    Number ReadNumber() {
        Number number{};
        const std::string_view bytes = Take(sizeof(Number));
        // Copied rather than cast, because a number may start at any offset in the bytes.
        std::memcpy(&number, bytes.data(), bytes.size());
        return number;
    }

    std::string ReadText() { return std::string(Take(ReadNumber<std::uint32_t>())); }

    std::uint32_t ReadCount(int depth) {
        if (depth > MAX_DEPTH) {
            throw Damaged();
        }
        return ReadNumber<std::uint32_t>();
    }

    Json::List ReadList(int depth) {
        Json::List list;
        // Each element takes at least its tag byte, so a count larger than the data ends in
        // Damaged once the bytes run out.
        for (std::uint32_t left = ReadCount(depth); left > 0; --left) {
            list.push_back(ReadValue(depth));
        }
        return list;
    }

    Json::Table ReadTable(int depth) {
        Json::Table table;
        for (std::uint32_t left = ReadCount(depth); left > 0; --left) {
            // The key needs its own statement: in an assignment the right side is evaluated first,
            // so the value would be read before the key.
            const std::string key = ReadText();
            table[key] = ReadValue(depth);
        }
        return table;
    }

    Json::Value ReadValue(int depth) {
        switch (ReadNumber<Tag>()) {
        case Tag::NOTHING:
            return nullptr;
        case Tag::BOOL:
            // Read as a byte, because a bool may not hold anything but 0 or 1; other values count
            // as true.
            return ReadNumber<std::uint8_t>() != 0;
        case Tag::INT32:
            return ReadNumber<std::int32_t>();
        case Tag::INT64:
            return ReadNumber<std::int64_t>();
        case Tag::FLOAT:
            return ReadNumber<float>();
        case Tag::DOUBLE:
            return ReadNumber<double>();
        case Tag::TEXT:
            return ReadText();
        case Tag::LIST:
            return ReadList(depth + 1);
        case Tag::TABLE:
            return ReadTable(depth + 1);
        }
        // Reached by a byte that is no tag, such as 9.
        throw Damaged();
    }

    std::string_view m_rest;
};

} // namespace

std::string CacheSerializer::Serialize() const {
    Writer writer;
    writer.Write(cacheObjects);
    writer.Write(cacheRequests);
    writer.Write(localCache);
    return std::move(writer.bytes);
}

std::optional<CacheSerializer> CacheSerializer::Deserialize(std::string_view bytes) {
    if (!bytes.starts_with(HEADER)) {
        return std::nullopt;
    }
    try {
        Reader reader(bytes.substr(HEADER.size()));
        CacheSerializer cache;
        cache.cacheObjects = reader.ReadSection();
        cache.cacheRequests = reader.ReadSection();
        cache.localCache = reader.ReadSection();
        // Bytes left over after the third table count as damage too.
        return reader.IsAtEnd() ? std::optional(std::move(cache)) : std::nullopt;
    } catch (const Reader::Damaged&) {
        return std::nullopt;
    }
}

std::string CacheContainer::Pack(std::string_view content) {
    std::string file;
    // The length is that of the content before compression, which Unpack compares with what it has
    // decompressed.
    Append(file, static_cast<std::int32_t>(content.size()));
    return file + Compression::GZip(content);
}

std::optional<std::string> CacheContainer::Unpack(std::string_view file) {
    std::int32_t length = 0;
    if (file.size() < sizeof(length)) {
        return std::nullopt;
    }
    std::memcpy(&length, file.data(), sizeof(length));
    std::optional<std::string> content = Compression::GUnzip(file.substr(sizeof(length)));
    // cmp_equal compares by value across signedness, so a negative length matches no size.
    return content && std::cmp_equal(content->size(), length) ? std::move(content) : std::nullopt;
}
