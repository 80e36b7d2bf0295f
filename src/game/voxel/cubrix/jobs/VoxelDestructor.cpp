/*
 * Lists the cells whose positions lie within a sphere, a cube or a thick line. The job picks the
 * test for the shape, and `Collect` runs it on a box round the shape, clipped to the grid, so the
 * cost follows the size of the hit and not that of the object.
 */
#include "game/voxel/cubrix/jobs/VoxelDestructor.h"

using namespace engine;

namespace Cubrix::Jobs::Destruction {
namespace {

float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

/// Tests the cells that lie within the shape's range of the box from `from` to `to`.
template <class Test>
void Collect(DestructorJob& job, Vec3 from, Vec3 to, Test contains) {
    const float reach = std::abs(job.shape.range) + 1;  // The extra cell leaves rounding to the test.
    Int3 first, last;
    for (int axis = 0; axis < 3; ++axis) {
        // With a start of 5, a range of 2 and a length of 10, cells 2 to 8 are tested. A shape
        // wholly outside ends up with `first` above `last`, and so without hits.
        first[axis] = std::max(FloorToInt(std::min(from[axis], to[axis]) - reach), 0);
        last[axis] = std::min(CeilToInt(std::max(from[axis], to[axis]) + reach), job.length[axis] - 1);
    }
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (contains(Vec3(x, y, z))) job.outputIndex.push_back(VoxelData::To1D(x, y, z, job.length));
            }
        }
    }
}

}  // namespace

void DestructorJob::Execute() {
    outputIndex.clear();
    const Vec3 start = shape.start, along = shape.end - shape.start;
    const float range = shape.range, rangeSquared = range * range;

    switch (shape.destructionType) {
        case DestructionType::Sphere:
            return Collect(*this, start, start, [=](Vec3 cell) { return LengthSquared(cell - start) <= rangeSquared; });
        case DestructionType::Cube:
            return Collect(*this, start, start, [=](Vec3 cell) {
                return glm::all(glm::lessThanEqual(glm::abs(cell - start), Vec3(range)));
            });
        case DestructionType::Line:
            return Collect(*this, start, shape.end, [=](Vec3 cell) {
                const float share = glm::dot(cell - start, along) / LengthSquared(along);
                // A line without length divides zero by zero. Any share then gives its start, so
                // it acts as a sphere.
                const Vec3 nearest = start + along * (std::isnan(share) ? 1 : Clamp01(share));
                return LengthSquared(cell - nearest) <= rangeSquared;
            });
    }
}

}  // namespace Cubrix::Jobs::Destruction
