#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The version of this build.
namespace Application {

std::string GetApplicationVersion();

/// The first `depth` components, at least one, padded with zeros.
std::string GetApplicationVersion(int depth);

/// Compares as many components as `versionToCompare` has. One that is missing or no number counts as 0.
bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);

} // namespace Application

namespace BuildTime {

/// Of the release, in epoch milliseconds.
inline constexpr std::int64_t BUILD_TIME = 1639498273351;

} // namespace BuildTime

namespace VendorID {

/// Names this installation. It is made on first use and then saved.
std::string Get();

} // namespace VendorID

namespace Guid {

/// A random one, as 36 lower-case characters. Not for secrets.
std::string New();

} // namespace Guid
