/*
 * Cuts the voxels of a hit into pieces on a worker. `Configure` runs first, on the calling thread;
 * `Execute` then trims the job's own copy of the grid to the solid hit voxels and works from that.
 * A piece and the cell of its lowest corner share one index in the two output lists, while the
 * single-voxel kind fills only the positions.
 */
#include "game/voxel/cubrix/jobs/Fragmenters.h"

#include "engine/core/Fault.h"
#include "engine/core/Random.h"

using namespace engine;

namespace Cubrix::Jobs::Fragmenter {
namespace {

/// A worker's own random numbers, since the game's generator belongs to the main thread.
class Xorshift {
public:
    explicit Xorshift(uint32_t seed) : _state(seed) { Advance(); }

    // Scales 32 random bits down to the range: a state of 2^31 with a `max` of 10 gives 5. A `max`
    // of 0 gives 0.
    int Below(int max) { return int(uint64_t(Advance()) * uint32_t(max) >> 32); }
    // From 5 and 10 come 5 to 9; equal or reversed bounds give `min`.
    int Between(int min, int max) { return min + Below(std::max(max - min, 0)); }

private:
    /// Gives the state as it was.
    uint32_t Advance() {
        const uint32_t before = _state;
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return before;
    }

    uint32_t _state;
};

uint32_t DrawSeed() {
    return uint32_t(Random::Value() * 123456789.0f);
}

template <class Kind>
const Kind& Require(const FragmenterSettings& settings) {
    // Empty settings are refused too, so the object's own must be filled in before this.
    if (!std::holds_alternative<Kind>(settings)) throw Fault("A fragmenter was given another kind's settings");
    return std::get<Kind>(settings);
}

}  // namespace

void FragmenterJob::KeepOnlySolidHits() {
    output = {};
    // Has to come before the grid is replaced, as it reads the old cells. The indexes are not
    // checked against the grid.
    std::erase_if(removedVoxels, [this](int index) { return !grid.voxels[index].active; });
    std::vector<Voxel> hit(grid.voxels.size());
    for (int index : removedVoxels) hit[index] = grid.voxels[index];
    grid.voxels = std::move(hit);
}

Voxel FragmenterJob::Take(Int3 cell) {
    if (!voxel::IsInside(cell, grid.length)) return Voxel::emptyVoxel;
    return std::exchange(grid.voxels[VoxelData::To1D(cell, grid.length)], Voxel::emptyVoxel);
}

void SingleFragmenterJob::Execute() {
    KeepOnlySolidHits();
    if (removedVoxels.empty()) return;

    Int3 min = grid.length, max;
    for (int index : removedVoxels) min = glm::min(min, CellOf(index)), max = glm::max(max, CellOf(index));

    // Both ends count: hits at x 2 and 4 of one row give a size of 3, 1, 1, with the middle cell
    // empty unless it was hit too.
    const Int3 size = max - min + 1;
    std::vector<Voxel> cells;
    voxel::ForCells(size, [&](Int3 offset, int) { cells.push_back(Take(min + offset)); });
    output.positions.emplace_back(min);
    output.pieces.emplace_back(std::move(cells), grid.palette, size);
}

void SphereFragmenterJob::Configure(const FragmenterSettings& fragmentData) {
    settings = Require<SphereFragmenterData>(fragmentData);
    seed = DrawSeed();
}

void SphereFragmenterJob::Execute() {
    KeepOnlySolidHits();
    const auto [minRadius, maxRadius, cover] = settings;
    // With a cover of 0.5 and radii of 5 and 10, 300 voxels give 150 / 7.5 = 20 pieces, and fewer
    // than 15 voxels give none.
    const float count = std::trunc(cover * float(removedVoxels.size()) / (float(minRadius + maxRadius) * 0.5f));

    Xorshift random(seed);
    while (float(output.pieces.size()) < count && !removedVoxels.empty()) {
        const Int3 corner = CellOf(removedVoxels[random.Below(int(removedVoxels.size()))]);
        // A radius of at least 0 always takes the corner voxel itself, so the list shrinks on each
        // turn and the loop ends.
        CutPiece(corner, std::max(random.Between(minRadius, maxRadius), 0));
        std::erase_if(removedVoxels, [this](int index) { return !grid.voxels[index].active; });
    }
}

void SphereFragmenterJob::CutPiece(Int3 corner, int radius) {
    std::vector<Voxel> cells;
    int layers = 0;
    // Stops after the first layer without a solid voxel, which still counts in the size: a radius
    // of 9 reaches 3 cells, so its box is 10 by 10 by at most 5.
    for (bool anySolid = true; anySolid && layers <= radius; ++layers) {
        anySolid = false;
        for (int y = 0; y <= radius; ++y) {
            for (int x = 0; x <= radius; ++x) {
                // Against the radius and not its square, which keeps the pieces small.
                const bool inside = x * x + y * y + layers * layers <= radius;
                cells.push_back(inside ? Take(corner + Int3(x, y, layers)) : Voxel::emptyVoxel);
                anySolid |= cells.back().active != 0;
            }
        }
    }
    output.positions.emplace_back(corner);
    output.pieces.emplace_back(std::move(cells), grid.palette, Int3(radius + 1, radius + 1, layers));
}

void VoxelFragmenterJob::Configure(const FragmenterSettings& fragmentData) {
    cover = Require<VoxelFragmenterData>(fragmentData).cover;
    seed = DrawSeed();
}

void VoxelFragmenterJob::Execute() {
    KeepOnlySolidHits();
    cover = std::isnan(cover) ? 1 : Clamp01(cover);

    Xorshift random(seed);
    // The clamped share keeps the count within the list, which loses each voxel as it is picked.
    // Halves round to even by default: 5 voxels at 0.5 give 2, and 7 give 4.
    for (long count = std::lrint(double(cover) * double(removedVoxels.size())); count > 0; --count) {
        const auto picked = removedVoxels.begin() + random.Below(int(removedVoxels.size()));
        output.positions.emplace_back(CellOf(*picked));
        removedVoxels.erase(picked);
    }
}

}  // namespace Cubrix::Jobs::Fragmenter
