/*
 * Reports the build version at a chosen depth, orders dotted version strings, and makes two kinds
 * of identifier. The vendor identifier is read from the device bucket first and only derived when
 * nothing is stored there, while a Guid is drawn afresh on each call and kept nowhere.
 */
#include "core/utils/Application.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "engine/base/Strings.h"
#include "engine/io/Device.h"
#include "engine/runtime/Random.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view VERSION = "1.3.1.1129";

// Past the end counts as 0, so "1.3" and "1.3.0" compare as equal.
int ComponentAt(const std::vector<std::string>& components, std::size_t index) {
    return index < components.size() ? Engine::Strings::Parse<int>(components[index]).value_or(0) : 0;
}

std::string MakeVendorID() {
    const std::string& deviceID = Engine::Services::Get<Engine::Device>().Facts().uniqueId;
    if (deviceID != "n/a") {
        return Encryption::CalculateMD5Hash(deviceID);
    }
    // This seed differs from call to call, so the result is only stable because VendorID::Get
    // saves it.
    const std::string seed = fmt::format("{}{}", TimeUtils::GetEpochTimeMills(), Engine::Random::Value());
    return "com.orlanbay.pictoduel:" + Encryption::CalculateMD5Hash(seed);
}

} // namespace

std::string Application::GetApplicationVersion() {
    return std::string(VERSION);
}

std::string Application::GetApplicationVersion(int depth) {
    std::vector<std::string> components = Engine::Strings::Split(VERSION, '.');
    // One resize both cuts and pads: depth 2 gives "1.3", depth 5 gives "1.3.1.1129.0".
    components.resize(static_cast<std::size_t>(std::max(depth, 1)), "0");
    return fmt::to_string(fmt::join(components, "."));
}

bool Application::PrecedesVersion(std::string_view version, std::string_view versionToCompare) {
    const std::vector<std::string> ours = Engine::Strings::Split(version, '.');
    const std::vector<std::string> theirs = Engine::Strings::Split(versionToCompare, '.');
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        // Components compare as numbers, so "1.9" precedes "1.10". The first difference decides.
        if (ComponentAt(ours, i) != ComponentAt(theirs, i)) {
            return ComponentAt(ours, i) < ComponentAt(theirs, i);
        }
    }
    return false;
}

std::string VendorID::Get() {
    std::string id = Vovaduva::Core()->GetString(BucketDevice::VENDOR_ID);
    if (id.empty()) {
        id = MakeVendorID();
        Vovaduva::Core()->SetString(BucketDevice::VENDOR_ID, id);
    }
    return id;
}

std::string Guid::New() {
    // The fixed bits mark it as a random one: version 4, first variant.
    const std::uint64_t high = (Engine::Random::Bits() & ~std::uint64_t{0xF000}) | 0x4000;
    // The shift clears the top two bits before the highest is set, so this half starts with 8, 9,
    // a or b.
    const std::uint64_t low = Engine::Random::Bits() >> 2 | std::uint64_t{1} << 63;
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    // Each position counts the hyphens already inserted, so they must go in from left to right.
    for (const std::size_t hyphen : {8U, 13U, 18U, 23U}) {
        text.insert(hyphen, 1, '-');
    }
    return text;
}
