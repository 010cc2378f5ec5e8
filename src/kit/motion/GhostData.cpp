/*
 * Turns a ghost into JSON text and back. ToJson builds a tree from the frames through the Write
 * functions and prints it, while FromJson parses the text and rebuilds the frames through the Read
 * functions. The member names are the file format, so both directions have to agree on them. A
 * missing member takes a default, but one of the wrong type throws, which FromJson turns into a
 * warning and no ghost.
 */
#include "kit/motion/GhostData.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace LmGameplay {

namespace {

/// Keeps the order of members, and writes no more digits than a float needs.
using GhostJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

GhostJson Write(Engine::Vector3 vector) {
    return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

GhostJson Write(const GhostData::Frame& frame) {
    // Made an array at once, so that a frame without metadata is written as an empty array and not
    // as null.
    GhostJson metadata = GhostJson::array();
    for (const GhostData::Metadata& entry : frame.metadata) {
        metadata.push_back({{"key", entry.key},
                            {"vector3Value", Write(entry.vector3Value)},
                            {"integerValue", entry.integerValue},
                            {"floatValue", entry.floatValue}});
    }
    const Engine::Quaternion& turn = frame.rotation;
    return {{"position", Write(frame.position)},
            {"rotation", {{"x", turn.x}, {"y", turn.y}, {"z", turn.z}, {"w", turn.w}}},
            {"events", static_cast<std::int32_t>(frame.events)},
            {"metadata", std::move(metadata)}};
}

Engine::Vector4 ReadAxes(const GhostJson& owner, const char* key) {
    const GhostJson axes = owner.value(key, GhostJson::object());
    // The default w of 1 makes a missing rotation the identity. Positions and metadata vectors
    // drop w.
    return {axes.value("x", 0.0f), axes.value("y", 0.0f), axes.value("z", 0.0f), axes.value("w", 1.0f)};
}

int ReadInteger(const GhostJson& owner, const char* key) {
    // Read as a double, which holds every 32-bit integer exactly, where a float would start to
    // round above 16777216.
    return Engine::TruncateToInt(owner.value(key, 0.0));
}

GhostData::Frame ReadFrame(const GhostJson& json) {
    const Engine::Vector4 turn = ReadAxes(json, "rotation");
    // The quaternion takes w first. Events are written as a signed integer, so bit 31 alone
    // appears as -2147483648, and the cast back to unsigned restores it.
    GhostData::Frame frame{ReadAxes(json, "position"), Engine::Quaternion(turn.w, turn.x, turn.y, turn.z),
                           static_cast<std::uint32_t>(ReadInteger(json, "events"))};
    for (const GhostJson& entry : json.value("metadata", GhostJson::array())) {
        frame.metadata.push_back({ReadInteger(entry, "key"), ReadAxes(entry, "vector3Value"),
                                  ReadInteger(entry, "integerValue"), entry.value("floatValue", 0.0f)});
    }
    return frame;
}

} // namespace

std::optional<GhostData> GhostData::FromJson(std::string_view json) {
    try {
        const GhostJson file = GhostJson::parse(json);
        GhostData ghost{file.value("m_fileName", ""), file.value("m_recordingTime", 0.0f),
                        file.value("m_frameRate", 0.0f)};
        for (const GhostJson& frame : file.value("m_frames", GhostJson::array())) {
            ghost.frames.push_back(ReadFrame(frame));
        }
        return ghost;
    } catch (const GhostJson::exception& error) {
        Engine::Log::Warning("{}\n Cannot open file.", error.what());
        return std::nullopt;
    }
}

std::string GhostData::ToJson() const {
    GhostJson written = GhostJson::array();
    for (const Frame& frame : frames) {
        written.push_back(Write(frame));
    }
    const GhostJson file = {{"m_fileName", fileName},
                            {"m_recordingTime", recordingTime},
                            {"m_frameRate", frameRate},
                            {"m_frames", std::move(written)}};
    // Prints a single line and leaves non-ASCII text as it is. Invalid UTF-8 becomes the
    // replacement character instead of throwing.
    return file.dump(-1, ' ', false, GhostJson::error_handler_t::replace);
}

} // namespace LmGameplay
