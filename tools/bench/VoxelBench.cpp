#include "VoxelBench.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/storage/VoxFile.h"
#include "game/voxel/cubrix/data/VoxelData.h"
#include "game/voxel/cubrix/jobs/Meshers.h"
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

/// A grid with the colour numbers that `shape` gives each cell, 0 leaving it empty.
template <class Shape>
Subject Sculpt(Int3 size, std::vector<Color> palette, Shape shape) {
    Subject subject = EmptyBox(size);
    subject.palette = std::move(palette);
    voxel::ForCells(size,
                    [&](Int3 cell, int index) { subject.grid.cells[size_t(index)] = CellGrid::Cell(shape(cell)); });
    return subject;
}

Subject BandedBall() {
    constexpr int Side = 62, BandHeight = 8;
    std::vector<Color> bands;
    for (int band = 0; band * BandHeight < Side; ++band) bands.push_back(Color::Hsv(float(band) / 8, 1, 1));
    return Sculpt(Int3(Side), bands, [](Int3 cell) {
        return Distance(Vec3(cell) + 0.5f, Vec3(Side / 2)) <= Side / 2 ? 1 + cell.y / BandHeight : 0;
    });
}

// Larger models, sculpted rather than read so that the bench needs no files. Between them they have rows longer than
// a word, wide flat faces, thin walls and many small runs of colour.

/// Rolling hills of grass over earth and rock, with lakes in the hollows.
Subject Terrain() {
    constexpr int Water = 13;
    const std::vector<Color> palette = {
        {0.3f, 0.7f, 0.2f}, {0.5f, 0.35f, 0.2f}, {0.5f, 0.5f, 0.5f}, {0.2f, 0.4f, 0.9f}};
    return Sculpt(Int3(100, 40, 100), palette, [](Int3 cell) {
        const float x = float(cell.x), z = float(cell.z);
        const int ground = int(18 + 9 * std::sin(x * 0.11f) * std::cos(z * 0.09f) + 5 * std::sin((x + z) * 0.05f + 1) +
                               2 * std::sin(x * 0.37f - z * 0.29f));
        const int depth = ground - cell.y;
        if (depth < 0) return cell.y <= Water ? 4 : 0;
        return depth == 0 ? 1 : depth < 4 ? 2 : 3;
    });
}

/// A figure on a plinth, two cells thick and hollow inside, in a colour for each part.
Subject HollowStatue() {
    constexpr float Wall = 2;
    const std::vector<Color> palette = {{0.6f, 0.6f, 0.55f}, {0.7f, 0.45f, 0.2f}, {0.9f, 0.75f, 0.3f}};
    return Sculpt(Int3(64, 96, 64), palette, [](Int3 cell) {
        const Vec3 p = Vec3(cell) + 0.5f;
        const Vec3 plinth = glm::abs(p - Vec3(32, 8, 32)) - Vec3(26, 8, 26);
        const auto segment = [&p](Vec3 a, Vec3 b, float radius) {
            const float t = Clamp01(glm::dot(p - a, b - a) / glm::dot(b - a, b - a));
            return Distance(p, a + t * (b - a)) - radius;
        };
        // How far inside each part a cell lies, and what is left of that once the hollow is taken out.
        const float parts[] = {
            -std::max({plinth.x, plinth.y, plinth.z}),
            -std::min({segment({32, 16, 32}, {32, 62, 32}, 11), segment({14, 58, 32}, {50, 58, 32}, 4.5f),
                       segment({26, 16, 32}, {22, 34, 30}, 5), segment({38, 16, 32}, {42, 34, 34}, 5)}),
            -(Distance(p, Vec3(32, 78, 32)) - 12),
        };
        for (int part = 0; part < 3; ++part) {
            if (parts[part] >= 0 && parts[part] < Wall) return part + 1;
        }
        return 0;
    });
}

/// Overlapping balls of a dozen colours, some of them bitten out again.
Subject NoiseBlobs() {
    constexpr int Side = 80, Colors = 12, Balls = 70;
    std::vector<Color> palette;
    for (int i = 0; i < Colors; ++i) palette.push_back(Color::Hsv(float(i) / Colors, 0.8f, 0.9f));
    Subject blobs = Sculpt(Int3(Side), palette, [](Int3) { return 0; });
    Generator random(11);
    for (int ball = 0; ball < Balls; ++ball) {
        const Vec3 centre(random.Range(8.0f, Side - 8.0f), random.Range(8.0f, Side - 8.0f),
                          random.Range(8.0f, Side - 8.0f));
        const float radius = random.Range(3.0f, 13.0f);
        const auto cell = CellGrid::Cell(ball % 4 == 3 ? 0 : random.Range(1, Colors + 1));
        const Int3 low = glm::max(Int3(centre - radius), Int3(0)),
                   high = glm::min(Int3(centre + radius), Int3(Side - 1));
        for (int z = low.z; z <= high.z; ++z)
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x) {
                    if (Distance(Vec3(x, y, z) + 0.5f, centre) <= radius) blobs.grid.At({x, y, z}) = cell;
                }
    }
    return blobs;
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

/// The models that a large boss is like, each with the cells it has and the quads they make.
void MeshModel(benchmark::State& state, Subject (*sculpt)()) {
    Subject subject = sculpt();
    for (auto _ : state) subject.MeshFast();
    state.counters["voxels"] = double(std::ssize(subject.grid.cells) - std::ranges::count(subject.grid.cells, 0));
    state.counters["quads"] = double(subject.quads.size());
}

/// The voxels that the game's mesher would be given for a subject's grid.
Cubrix::Data::VoxelData VoxelsOf(const Subject& subject) {
    std::vector<Cubrix::Data::Voxel> voxels;
    voxels.reserve(subject.grid.cells.size());
    for (const CellGrid::Cell cell : subject.grid.cells)
        voxels.push_back({.color = uint8_t(cell == CellGrid::Empty ? 0 : cell - 1), .active = uint8_t(cell != 0)});
    return {std::move(voxels), subject.palette, subject.grid.size};
}

/// A model through the game's own mesher, from the voxels to a shared mesh, each while the one before is still shown.
/// Unlike the others this has a new mesh to fill each time, as the game has.
void MeshInMesher(benchmark::State& state, Subject (*sculpt)()) {
    const Cubrix::Data::VoxelData data = VoxelsOf(sculpt());
    Cubrix::Jobs::Mesher::GreedyMesher mesher(1);
    MeshPtr shown;
    for (auto _ : state) {
        mesher.Prepare(data);
        shown = mesher.CreateMeshInstantly();
    }
    state.counters["quads"] = double(shown->VertexCount() / 4);
}

BENCHMARK(MeshBall)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeshBallPlainly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshModel, Terrain, Terrain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshModel, HollowStatue, HollowStatue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshModel, NoiseBlobs, NoiseBlobs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshInMesher, Ball, BandedBall)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshInMesher, Terrain, Terrain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshInMesher, HollowStatue, HollowStatue)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshInMesher, NoiseBlobs, NoiseBlobs)->Unit(benchmark::kMicrosecond);

}  // namespace

int MeshModels(int times, bool inMesher) {
    size_t quads = 0;
    for (Subject (*sculpt)() : {BandedBall, Terrain, HollowStatue, NoiseBlobs}) {
        Subject subject = sculpt();
        if (inMesher) {
            const Cubrix::Data::VoxelData data = VoxelsOf(subject);
            Cubrix::Jobs::Mesher::GreedyMesher mesher(1);
            MeshPtr shown;
            for (int i = 0; i < times; ++i) {
                mesher.Prepare(data);
                shown = mesher.CreateMeshInstantly();
            }
            quads += size_t(shown->VertexCount() / 4);
        } else {
            for (int i = 0; i < times; ++i) subject.MeshFast();
            quads += subject.quads.size();
        }
    }
    fmt::print("{} quads\n", quads);
    return 0;
}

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
