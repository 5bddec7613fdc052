#pragma once

#include <filesystem>
#include <string>

/// Launches the game on the folder and looks its save over. Answers what is wrong; empty when all is sound.
std::string FindSaveFault(const std::filesystem::path& dataFolder);
