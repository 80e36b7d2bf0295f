/*
 * Cuts closed solids and an open sheet with planes and checks the halves by volume, closedness,
 * the area of the cut face and the side on which each point lies. The helpers build the meshes: a
 * cube, cubes added to or hollowed out of another mesh, a ring and slightly disturbed poses of
 * these. CutMesh makes new halves for each call, while MeshSlicer writes into meshes it is given
 * and is measured against CutMesh. The last test goes through SlicedHull, with a scene object and
 * a plane in world space.
 */
#include "engine/cutting/MeshCut.h"
#include "engine/cutting/SlicedHull.h"
#include "support/EngineTest.h"
#include "support/Solids.h"

using namespace engine;

namespace {

/// The cube from -1 to 1. Its faces share no vertices.
Mesh Cube() {
    Mesh cube;
    for (int along = 0; along < 3; ++along) {
        for (const float side : {-1.0f, 1.0f}) {
            // Only one component of each vector is set, so the code counts on a new Vec3 being
            // zero. The side's sign goes into u as well as out, which keeps u × v pointing
            // outwards on both faces of an axis; without it the faces at -1 would be wound
            // inwards.
            Vec3 out, u, v;
            out[along] = u[(along + 1) % 3] = side;
            v[(along + 2) % 3] = 1;
            const auto first = uint32_t(cube.positions.size());
            cube.positions.insert(cube.positions.end(), {out - u - v, out + u - v, out + u + v, out - u + v});
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) cube.indexes.push_back(first + corner);
        }
    }
    return cube;
}

/// Adds a cube of that half size; a negative one is inside out, and so a hollow.
Mesh With(Mesh mesh, Vec3 center, float size) {
    const Mesh cube = Cube();
    // The indexes must be added before the positions, because their offset is the number of points
    // the mesh had until then.
    for (const uint32_t index : cube.indexes) mesh.indexes.push_back(uint32_t(mesh.positions.size()) + index);
    for (const Vec3& position : cube.positions) mesh.positions.push_back(center + position * size);
    return mesh;
}

Mesh Doughnut() {
    constexpr uint32_t Round = 12, Tube = 6;
    Mesh ring;
    // Wraps round in both directions, so the last ring and the last strip join the first without
    // doubled points: at(12, 6) is 0 again, and at(11, 5) is 71, the last of 72.
    const auto at = [](uint32_t i, uint32_t j) { return i % Round * Tube + j % Tube; };
    for (uint32_t i = 0; i < Round; ++i) {
        for (uint32_t j = 0; j < Tube; ++j) {
            // A tube of radius 0.4 around a circle of radius 1. The section is turned about Z
            // first and then carried round Y.
            const Vec3 section = axis::Right + Euler(0, 0, 360.0f * float(j) / Tube) * axis::Right * 0.4f;
            ring.positions.push_back(Euler(0, 360.0f * float(i) / Round, 0) * section);
            ring.indexes.insert(ring.indexes.end(),
                                {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    return ring;
}

/// The same mesh in another pose: turned, and its points moved a little each, so that their order along any line
/// changes.
Mesh Posed(Mesh mesh, Quat turn) {
    // The shift depends on the index, so the cube's corners, which are stored once for each face,
    // come apart a little. That is fine where two cuts of the same mesh are compared, but not for
    // a check of closedness.
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        mesh.positions[i] = turn * mesh.positions[i] + Vec3(0.01f * std::sin(float(i)), 0, 0);
    return mesh;
}

/// The area of the cut face, and how much of that faces the wrong way.
std::pair<float, float> FaceArea(const Mesh& half, Vec3 outwards) {
    float area = 0, reversed = 0;
    // The cut face is the last submesh of a half, so this holds only for halves that were given a
    // face.
    const auto [first, count] = half.subMeshes.back();
    for (uint32_t i = first; i < first + count; i += 3) {
        const Vec3 a = half.positions[half.indexes[i]], b = half.positions[half.indexes[i + 1]],
                   c = half.positions[half.indexes[i + 2]];
        // Half the cross product along the outward normal is the triangle's area, negative when it
        // is wound the other way.
        const float part = glm::dot(glm::cross(b - a, c - a), outwards) / 2;
        (part > 0 ? area : reversed) += std::abs(part);
    }
    return {area, reversed};
}

TEST(MeshCutTest, HalvesAreClosedAndAddUpToTheWhole) {
    // The two hollows are cubes of side 0.6 and take 2 × 0.216 from the volume of 8. The cube
    // centred at (2, 0, 2) meets the first one only along the edge x = z = 1.
    const std::pair<const char*, Mesh> solids[] = {
        {"cube", Cube()},
        {"doughnut", Doughnut()},
        {"two hollows", With(With(Cube(), {0.45f, 0, 0.1f}, -0.3f), {-0.45f, 0.1f, 0}, -0.3f)},
        {"overlapping", With(Cube(), {0.7f, 0.2f, 0.4f}, 0.8f)},
        {"sharing an edge", With(Cube(), {2, 0, 2}, 1)}};
    // First planes that run through vertices and along edges, then any.
    std::vector<Plane> planes{Plane::Through({}, axis::Up), Plane::Through({}, axis::Right),
                              Plane::Through({}, Normalized({1, 1, 0})), Plane::Through({}, Normalized({1, 0, -1}))};
    Generator random(5);
    // The fixed seed gives the same planes on each run. Their points are kept near the origin, so
    // that each plane really divides each solid, as the ASSERT on the halves demands.
    for (int i = 0; i < 40; ++i) planes.push_back(Plane::Through(random.InSphere() * 0.3f, random.OnSphere()));

    for (const auto& [name, whole] : solids) {
        ASSERT_GT(VolumeOf(whole), 0) << name;
        for (const Plane& plane : planes) {
            SCOPED_TRACE(fmt::format("{}, plane {}", name, &plane - planes.data()));
            const auto halves = CutMesh(whole, plane);
            ASSERT_TRUE(halves);
            EXPECT_NEAR(VolumeOf(*halves->lower) + VolumeOf(*halves->upper), VolumeOf(whole), 1e-3f);
            // The lower half lies on the negative side of the plane and so has its cut face turned
            // along the normal; the upper half has it turned against the normal. Multiplying by
            // side lets one set of checks serve both.
            for (const auto& [half, side] : {std::pair(halves->lower, -1.0f), std::pair(halves->upper, 1.0f)}) {
                EXPECT_TRUE(IsClosed(*half));
                EXPECT_GT(VolumeOf(*half), 0);
                EXPECT_LT(FaceArea(*half, -side * plane.normal).second, 1e-4f);
                EXPECT_TRUE(std::ranges::all_of(half->positions,
                                                [&](Vec3 p) { return side * plane.SignedDistance(p) > -1e-4f; }));
            }
        }
    }
}

TEST(MeshCutTest, AHollowStaysOpenInTheCutFaceAndAHalfCanBeCutAgain) {
    const auto halves = CutMesh(With(Cube(), {}, -0.5f), Plane::Through({0, 0.25f, 0}, axis::Up));
    // The face at y = 0.25 is 2 × 2 less the hollow's 1 × 1, which leaves 3. The volume below it
    // is 2 × 2 × 1.25 = 5, less 0.75 for the hollow's part.
    EXPECT_NEAR(FaceArea(*halves->lower, axis::Up).first, 3, 1e-4f);
    EXPECT_NEAR(VolumeOf(*halves->lower), 5 - 0.75f, 1e-4f);

    const auto quarters = CutMesh(*halves->lower, Plane::Through({}, axis::Right));
    EXPECT_TRUE(IsClosed(*quarters->upper));
    EXPECT_NEAR(VolumeOf(*quarters->upper), 4.25f / 2, 1e-4f);
    // The outer surface and the faces of both cuts each keep a submesh of their own.
    EXPECT_EQ(quarters->upper->SubMeshCount(), 3);
}

TEST(MeshCutTest, APlaneThatMissesOrOnlyTouchesCutsNothingAndASheetGetsNoFace) {
    // The planes at -1 and 1 lie exactly in the cube's bottom and top, and the one at 3 misses it.
    // All three must return nothing instead of an empty half.
    for (const float y : {-1.0f, 1.0f, 3.0f}) EXPECT_FALSE(CutMesh(Cube(), Plane::Through({0, y, 0}, axis::Up))) << y;
    EXPECT_FALSE(CutMesh({}, {}));

    const Mesh sheet{
        .positions = {{0, -1, 0}, {1, 3, 0}, {-1, 3, 0}}, .colors = {{0, 0, 0}, {}, {}}, .indexes = {0, 1, 2}};
    // The sheet is cut at y = 0. One corner is below, leaving a triangle there and a four-sided
    // piece above, made of two triangles; a cut face would add to these counts. Both cut edges run
    // from y = -1 to 3, so the new points lie a quarter of the way along and take a quarter of the
    // colour.
    const auto halves = CutMesh(sheet, {});
    EXPECT_EQ(halves->lower->TriangleCount(), 1);
    EXPECT_EQ(halves->upper->TriangleCount(), 2);
    EXPECT_THAT(halves->lower->colors, testing::Contains(Color{0.25f, 0.25f, 0.25f}));
}

TEST(MeshCutTest, ASlicerThatIsUsedAgainCutsAsAFreshOneWould) {
    // Large then small, and many rims then one, so that whatever the last cut left behind would show; and a mesh
    // after itself in another pose, whose lists the last cut left just as large.
    const std::pair<Mesh, Plane> cuts[] = {
        {Doughnut(), Plane::Through({}, Normalized({0.2f, 1, 0}))},
        {Cube(), Plane::Through({0.1f, 0, 0}, axis::Right)},
        {Posed(Cube(), Euler(10, 35, 5)), Plane::Through({0.1f, 0, 0}, axis::Right)},
        {With(Cube(), {}, -0.5f), Plane::Through({0, 0.25f, 0}, axis::Up)},
        {Doughnut(), Plane::Through({0.3f, 0, 0}, axis::Forward)},
        {Posed(Doughnut(), Euler(0, 2, 1)), Plane::Through({0.3f, 0, 0}, axis::Forward)},
        {Posed(Doughnut(), Euler(80, 150, 0)), Plane::Through({0.3f, 0, 0}, axis::Forward)}};
    MeshSlicer slicer;
    // The slicer and both outputs live through all the cuts, so each cut starts with whatever the
    // one before left in them.
    Mesh lower, upper;
    for (const auto& [whole, plane] : cuts) {
        SCOPED_TRACE(&whole - &cuts[0].first);
        const uint32_t revision = lower.revision;
        ASSERT_TRUE(slicer.Cut(whole, plane, lower, upper));
        const auto fresh = CutMesh(whole, plane);
        for (const auto& [kept, made] : {std::pair(&lower, fresh->lower), std::pair(&upper, fresh->upper)}) {
            // The lists are compared exactly, without a tolerance, so even the order of points and
            // triangles has to match a fresh cut.
            EXPECT_EQ(kept->positions, made->positions);
            EXPECT_EQ(kept->normals, made->normals);
            EXPECT_EQ(kept->indexes, made->indexes);
            EXPECT_EQ(kept->subMeshes.size(), made->subMeshes.size());
            EXPECT_EQ(kept->bounds.max, made->bounds.max);
        }
        EXPECT_EQ(lower.revision, revision + 1) << "so that the GPU's copy is made again";
    }
    const std::vector<Vec3> before = lower.positions;
    // A plane that misses must leave the outputs as they were, so a caller still holds the halves
    // of its last successful cut.
    EXPECT_FALSE(slicer.Cut(Cube(), Plane::Through({0, 2, 0}, axis::Up), lower, upper));
    EXPECT_EQ(lower.positions, before);
}

using SlicedHullTest = EngineTest;

TEST_F(SlicedHullTest, TheWorldsPlaneHoldsOnATurnedAndStretchedObject) {
    // The scale is uneven, so the plane's normal cannot simply be turned into the block's space,
    // and the negative z mirrors the block as well.
    SceneObject& block = CreateObject("Block").SetPosition({5, 0, 0}).SetAngles({20, 30, 40}).SetLocalScale({1, 3, -2});
    block.Add<MeshRenderer>().mesh = Share(Cube());
    const MaterialPtr inside = Share(Material{});
    const Plane plane = Plane::Through({5, 0.5f, 0}, axis::Up);

    const auto hull = SlicedHull::Slice(block, {5, 0.5f, 0}, plane.normal, inside);
    const MeshRenderer& upper = *hull->CreateUpperHull().Get<MeshRenderer>();
    float lowest = Infinity;
    // Taken back to world space, the lowest point must lie on the plane: a negative distance would
    // mean that the half reaches across it, a positive one that it falls short.
    for (const Vec3& p : upper.mesh->positions)
        lowest = std::min(lowest, plane.SignedDistance(upper.Object().ToWorld(p)));
    EXPECT_NEAR(lowest, 0, 1e-4f);
    // The cut face is the second submesh here, so the inside material belongs in slot 1.
    EXPECT_EQ(upper.SharedMaterial(1), inside);
}

}  // namespace
