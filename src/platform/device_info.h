#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What the machine says about itself.
struct DeviceInfo {
  static DeviceInfo Read(const std::filesystem::path& dataFolder);

  /// Drawn at random and kept in the data folder, so it names an install and not a machine; "0" when it cannot be kept.
  std::string uniqueId;
  std::string operatingSystem;
  std::string model;
  std::string processor;
  /// The locale's two letters; empty when it names no country.
  std::string country;
  /// The level of the phone system whose services the desktop stands in for.
  int apiLevel = 33;

  /// The shares of the screen's width and height that notches and rounded corners take; a window has none.
  struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  } unsafeEdges;
};

}  // namespace platform
