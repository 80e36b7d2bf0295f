/*
 * Makes the mesh and materials of the fuel cubes and draws blocks of them. CubeBlock::Submit turns
 * the fill height into a number of cubes, walks them row by row in the order of PlaceOf and adds a
 * draw for each that may be seen. Past that number, the slots decide cube by cube.
 */
#include "content/templates/fever/CubeBlock.h"

#include "content/kit/Model.h"
#include "engine/render/DrawList.h"
#include "game/runner/fever/FillHeight.h"
#include "game/runner/fever/TeseractRocket.h"
#include "game/runner/fever/TeseractRocketCubeHolder.h"

using namespace engine;

namespace templates {

MeshPtr FuelCube() {
    static const MeshPtr cube = [] {
        Mesh mesh = kit::ToMesh(kit::Box(Vec3(1)).Faceted().Glowing(0.3f));
        for (int i = 0; i < mesh.VertexCount(); ++i) {
            const Vec3 corner = mesh.positions[i] + 0.5f, facing = glm::abs(mesh.normals[i]);
            mesh.uvs.emplace_back(facing.x > 0.5f ? corner.z : corner.x, facing.y > 0.5f ? corner.z : corner.y);
        }
        return Share(std::move(mesh));
    }();
    return cube;
}

MaterialPtr FuelMaterial(Color color) {
    // Painted edges, since rounded ones would take four times the triangles.
    static const TexturePtr face = Texture::Paint({32, 32}, [](Vec2 uv) {
        const Vec2 out = glm::abs(uv * 2.0f - 1.0f);
        return Color{}.Darker(0.4f * InverseLerp(0.66f, 1, std::max(out.x, out.y)));
    });
    Material material{.color = color, .texture = face, .emission = color.Darker(0.88f), .gloss = 0, .rim = 0};
    material.SetFloat(FillHeight::Name, FillHeight::Whole);
    return Share(std::move(material));
}

// x runs fastest, then z, then the layer: with a side of 9, cube 100 lies at (-3, 1, -2).
Vec3 CubeBlock::PlaceOf(int cube) const {
    const float middle = float(side - 1) / 2;
    return {float(cube % side) - middle, cube / (side * side), float(cube / side % side) - middle};
}

// Multiplying comes first, since a column divided by the side would always give 0.
int CubeBlock::BandOf(int cube) const {
    return cube % side * TeseractRocket::Bands / side;
}

Bounds CubeBlock::WorldBounds() const {
    return Bounds{PlaceOf(0) - 0.5f, PlaceOf(CubeCount() - 1) + 0.5f}.Transformed(Object().Matrix());
}

/// A slot that holds a real cube is drawn by that.
bool CubeBlock::IsFilledPlainly(int cube) const {
    const TeseractRocketCubeHolder& slot = *slots[cube];
    return slot.Object().IsActiveSelf() && !slot.SpawnedCube();
}

void CubeBlock::Submit(DrawList& list) const {
    const Mat4& matrix = Object().Matrix();
    // A block scaled to nothing, as the refill starts out, adds no draws.
    if (matrix[0] == Vec4(0)) return;

    const int perLayer = side * side;
    const float level = (GetFloat(FillHeight::Name) - floorHeight) / heightPerLayer;
    // A layer may be partly full: at level 2.5 with a side of 9, 202 cubes count, two layers and
    // 40 cubes of the third.
    const int filled = std::clamp(int(level * float(perLayer)), 0, CubeCount());
    const int end = slots.empty() ? filled : std::min(filled + perLayer, CubeCount());

    int materialOfBand[TeseractRocket::Bands];
    // Turns the table round, from band to material; it must name every band once, or an entry
    // stays unset.
    for (int i = 0; i < TeseractRocket::Bands; ++i) materialOfBand[TeseractRocket::BandOfMaterial[i]] = i;

    MeshDraw draw{.matrix = matrix};
    for (int first = 0; first < end; first += side) {
        // Of a row that is covered and not at the front, only the two ends show.
        const bool isBuried = first % perLayer > 0 && first + side + perLayer <= filled;
        // The step is never 0, since with a side of 1 every row is a front row.
        const int step = isBuried ? side - 1 : 1;
        const Vec4 stride = matrix[0] * float(step);
        // Within a row only x changes, so adding the stride is enough to reach the next cube.
        draw.matrix[3] = matrix * Vec4(PlaceOf(first), 1);
        for (int cube = first; cube < std::min(first + side, end); cube += step, draw.matrix[3] += stride) {
            draw.firstMaterial = materialOfBand[BandOf(cube)];
            // Without slots the loop ends at the filled count, so the empty list is never indexed.
            if (cube < filled || IsFilledPlainly(cube)) list.AddMesh(mesh, draw);
        }
    }
}

}  // namespace templates
