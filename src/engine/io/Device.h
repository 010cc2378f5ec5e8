#pragma once

#include "engine/runtime/Service.h"

#include <string>

namespace Engine {

/// What is known about the machine and its user.
struct DeviceFacts {
    std::string uniqueId; ///< Stable for this game on this machine; "n/a" when there is none.
    std::string model;
    std::string operatingSystem;
    std::string processor;
    std::string platform;
    std::string language; ///< As "en_GB".
    std::string region;   ///< As "GB"; may be empty.
    int memoryMegabytes = 0;
};

/// The machine that the game runs on.
class Device : public Service {
public:
    virtual const DeviceFacts& Facts() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    /// Hands a web, mail or store link to the system. False when it could not be opened. Success is followed by a
    /// pause and a resume, as on a phone.
    virtual bool OpenUrl(const std::string& url) = 0;
};

} // namespace Engine
