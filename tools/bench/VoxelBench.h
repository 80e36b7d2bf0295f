#pragma once

#include <filesystem>

/// Meshes every model of a .vox file and prints a line of JSON for each. Gives the program's exit status.
int MeasureVoxFile(const std::filesystem::path& path);

/// Meshes the bench's ball and sculpted models `times` times each: a fixed amount of work, to be timed from outside.
/// `inMesher` takes them from voxels to shared meshes through the game's own mesher, as `MeshInMesher` does.
int MeshModels(int times, bool inMesher);
