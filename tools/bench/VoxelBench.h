#pragma once

#include <filesystem>

/// Meshes every model of a .vox file and prints a line of JSON for each. Gives the program's exit status.
int MeasureVoxFile(const std::filesystem::path& path);
