#include "VoxelBench.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/render/meshes/Mesh.h"
#include "engine/storage/VoxFile.h"
#include "game/voxel/meshing/FaceSearch.h"
#include "instruments/PlainMesher.h"

using namespace engine;
using voxel::CellGrid;

namespace {

/// A grid and both ways of meshing it. Each keeps its memory from one time to the next, as the game's meshers do.
struct Subject {
    void MeshFast() {
        search.Load(grid);
        quads.clear();
        search.SearchAll(quads);
        voxel::WriteQuads(quads, palette, 1, mesh);
    }
    void MeshPlainly() { instruments::MeshPlainly(grid, palette, 1, plainMesh); }

    CellGrid grid;
    std::vector<Color> palette;
    voxel::FaceSearch search;
    std::vector<voxel::Quad> quads;
    Mesh mesh, plainMesh;
};

Subject EmptyBox(Int3 size) {
    return {.grid = {size, std::vector<CellGrid::Cell>(size_t(size.x * size.y * size.z))}};
}

Subject BandedBall() {
    constexpr int Side = 62, BandHeight = 8;
    Subject ball = EmptyBox(Int3(Side));
    for (int band = 0; band * BandHeight < Side; ++band) ball.palette.push_back(Color::Hsv(float(band) / 8, 1, 1));
    for (int i = 0; i < Side * Side * Side; ++i) {
        const Int3 cell(i % Side, i / Side % Side, i / Side / Side);
        if (Distance(Vec3(cell) + 0.5f, Vec3(Side / 2)) <= Side / 2)
            ball.grid.At(cell) = CellGrid::Cell(1 + cell.y / BandHeight);
    }
    return ball;
}

Subject FromModel(const VoxModel& model) {
    Subject subject = EmptyBox(Int3(model.size));
    for (const auto& [position, channels] : model.voxels) {
        const Color color{channels.r / 255, channels.g / 255, channels.b / 255, channels.a / 255};
        const auto place = std::ranges::find(subject.palette, color) - subject.palette.begin();
        if (place == std::ssize(subject.palette)) subject.palette.push_back(color);
        subject.grid.At(Int3(position)) = CellGrid::Cell(place + 1);
    }
    return subject;
}

double Microseconds(Subject& subject, void (Subject::*mesh)()) {
    const auto start = std::chrono::steady_clock::now();
    (subject.*mesh)();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// The best of several tries, since whatever else the machine does can only add to a time.
double BestMicroseconds(Subject& subject, void (Subject::*mesh)()) {
    constexpr int LeastTries = 3, MostTries = 200;
    constexpr double Patience = 50'000;
    double best = Infinity, spent = 0;
    for (int i = 0; i < MostTries && (i < LeastTries || spent < Patience); ++i) {
        const double time = Microseconds(subject, mesh);
        best = std::min(best, time);
        spent += time;
    }
    return best;
}

void MeshBall(benchmark::State& state) {
    Subject ball = BandedBall();
    for (auto _ : state) ball.MeshFast();
    state.counters["quads"] = double(ball.quads.size());
    state.counters["speedup"] =
        BestMicroseconds(ball, &Subject::MeshPlainly) / BestMicroseconds(ball, &Subject::MeshFast);
}

void MeshBallPlainly(benchmark::State& state) {
    Subject ball = BandedBall();
    for (auto _ : state) ball.MeshPlainly();
    state.counters["quads"] = ball.plainMesh.VertexCount() / 4;
}

BENCHMARK(MeshBall)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeshBallPlainly)->Unit(benchmark::kMicrosecond);

}  // namespace

int MeasureVoxFile(const std::filesystem::path& path) {
    try {
        for (const VoxModel& model : VoxFile::Read(path).models) {
            Subject subject = FromModel(model);
            const CellGrid& grid = subject.grid;
            const double fast = BestMicroseconds(subject, &Subject::MeshFast);
            const double plain = BestMicroseconds(subject, &Subject::MeshPlainly);
            fmt::print(R"({{"size":[{},{},{}],"voxels":{},"quads":{},"mesh_us":{:.2f},"plain_us":{:.2f}}})"
                       "\n",
                       grid.size.x, grid.size.y, grid.size.z,
                       std::ssize(grid.cells) - std::ranges::count(grid.cells, CellGrid::Empty), subject.quads.size(),
                       fast, plain);
        }
        return 0;
    } catch (const VoxError& error) {
        fmt::print(stderr, "Cannot read {}: {}\n", path.string(), error.what());
        return 1;
    }
}
