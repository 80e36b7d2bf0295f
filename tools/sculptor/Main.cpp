/*
 * Builds each figure in the table, shades it and saves it into the folder given on the command
 * line. A figure marked as pre-cut then has its new .vox file read back, and each model in it is
 * cut into a fragment file. A std::runtime_error from one figure is reported and the loop goes on,
 * so the others are still tried and the exit status becomes 1.
 */
#include <fmt/format.h>

#include "Figures.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "game/voxel/rubblex/data/FragmentFile.h"

using namespace sculptor;

namespace {

struct Figure {
    const char* file;
    Sculpture (*sculpt)();
    bool isPreCut = false;  ///< Each of its models gets a fragment file.
};

constexpr Figure Figures[] = {
    {"toad", Toad},       {"crab", Crab},         {"mushroom", Mushroom},          {"octopus", Octopus},
    {"owl", Owl},         {"bull", Bull},         {"lighthouse", Lighthouse},      {"apple-tree", AppleTree},
    {"cake", Cake, true}, {"rocket", Rocket},     {"piggy-bank", PiggyBank, true}, {"cactus", Cactus},
    {"radio", Radio},     {"robot", Robot, true},
};

// Must run after Save, since it reads the models back from the .vox file. The index given to
// PathOf follows their order there, which is that of the figure's parts.
void CutIntoFragments(const std::filesystem::path& voxFile) {
    using namespace Rubblex;
    constexpr float LeastRadius = 4, GreatestRadius = 7;
    engine::Generator random;
    for (int index = 0; const engine::VoxModel& model : engine::VoxFile::Read(voxFile).models) {
        const auto cut = CutFragments(VoxToVoxelData::GenerateVoxelData(model), LeastRadius, GreatestRadius, random);
        const std::string name = FragmentFile::PathOf(voxFile.filename(), index++);
        if (!cut || !engine::WriteFileDurably(voxFile.parent_path() / name, FragmentFile::Format(*cut)))
            throw std::runtime_error("Cannot make " + name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr,
                   "Usage: korvel-sculptor FOLDER\nWrites the game's voxel figures; they belong in assets/voxels.\n");
        return 2;
    }
    int status = 0;
    for (const auto& [file, sculpt, isPreCut] : Figures) {
        try {
            Sculpture sculpture = sculpt();
            // Goes by which cells are empty, so the figure must be finished; a second call would
            // darken the skin again.
            sculpture.Shade();
            fmt::print("{}: {} voxels\n", file, sculpture.Save(argv[1], file));
            if (isPreCut) CutIntoFragments(std::filesystem::path(argv[1]) / fmt::format("{}.vox", file));
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "{}: {}\n", file, error.what());
            status = 1;
        }
    }
    return status;
}
