#include <fmt/format.h>

#include "Figures.h"

using namespace sculptor;

namespace {

struct Figure {
    const char* file;
    Sculpture (*sculpt)();
};

constexpr Figure Figures[] = {
    {"toad", Toad}, {"crab", Crab}, {"mushroom", Mushroom},     {"octopus", Octopus},
    {"owl", Owl},   {"bull", Bull}, {"lighthouse", Lighthouse}, {"apple-tree", AppleTree},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr,
                   "Usage: korvel-sculptor FOLDER\nWrites the game's voxel figures; they belong in assets/voxels.\n");
        return 2;
    }
    int status = 0;
    for (const auto& [file, sculpt] : Figures) {
        try {
            Sculpture sculpture = sculpt();
            sculpture.Shade();
            fmt::print("{}: {} voxels\n", file, sculpture.Save(argv[1], file));
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "{}: {}\n", file, error.what());
            status = 1;
        }
    }
    return status;
}
