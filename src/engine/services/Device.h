#pragma once

#include <string>

#include "engine/services/Settings.h"

/// What the game may ask of the device.
namespace engine::Device {

/// Stands in for the locale's region when it is not empty.
inline constexpr Setting RegionOverride{"device", "region"};

/// Two capital letters, such as "GB"; empty when the locale names no region.
std::string Region();
/// Made up at random on first use and kept in the preferences. It says nothing about the device.
std::string UniqueId();
/// Shows a web page in the browser. Anything but an http or https address is refused, with a line in the log. False
/// when the page cannot be shown.
bool OpenAddress(const std::string& address);

}  // namespace engine::Device
