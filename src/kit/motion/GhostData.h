#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LmGameplay {

/// A recorded run: an object's pose at a steady frame rate, with what happened along the way.
struct GhostData {
    struct Metadata {
        int key = 0;
        Engine::Vector3 vector3Value{0};
        int integerValue = 0;
        float floatValue = 0;

        bool operator==(const Metadata&) const = default;
    };

    struct Frame {
        Engine::Vector3 position{0};
        Engine::Quaternion rotation;
        std::uint32_t events = 0; ///< A bit for each event number since the frame before.
        std::vector<Metadata> metadata;
    };

    /// Missing members keep their defaults. None, with a warning, when the text is not a ghost file.
    static std::optional<GhostData> FromJson(std::string_view json);
    std::string ToJson() const;

    std::string fileName;
    float recordingTime = 0;
    float frameRate = 0;
    std::vector<Frame> frames;
};

} // namespace LmGameplay
