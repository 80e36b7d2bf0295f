/*
 * Turns the rows of the `roads` table into pooled pieces of road, each paired with a deck material
 * in its surface colour. A piece is a painted mesh, a separate belt strip over the fever lane and
 * one solid body beneath both. `BeltOf` later finds the belt by its child name, so that its
 * texture can be moved. `TuneMovement` stands apart and only sets a runner's speeds, width and
 * lean.
 */
#include "content/templates/Road.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/models/world/Road.h"
#include "engine/storage/Stores.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"

using namespace engine;
using namespace measures;

namespace templates {
namespace {

struct LookRow : models::RoadLook {
    void Fields(Archive& archive) {
        archive("hero", hero)("motif", motif)("surface", surface)("marking", marking)("kerb", kerb);
        // Has to follow the reading of `motif`; ahead of it, the check would judge the value from
        // before the row was read.
        archive.Require(models::IsRoadMotif(motif), "motif", "is not one that can be painted");
    }
};

struct RoadTable {
    List<LookRow> looks;

    void Fields(Archive& archive) { archive("looks", looks).Require(!looks.empty(), "looks", "must not be empty"); }
};

/// One strip with arrows painted on it, so that it can be set running.
void AddBelt(SceneObject& root, Color color) {
    constexpr float Width = FeverLaneWidth + 0.1f;
    Mesh strip = kit::ToMesh(kit::Quad(Width, PieceLength));
    // Across the strip u runs from 0 to 1. Along it v grows by 1 for each `BeltArrowSpacing`, so
    // the repeating texture shows one arrow per spacing.
    for (const Vec3& corner : strip.positions)
        strip.uvs.emplace_back(corner.x / Width + 0.5f, corner.z / BeltArrowSpacing);
    // `inside` is positive within the arrow. Its band is centred on v = 0.6 in the middle and on
    // 0.44 at 0.2 to either side, so the tip points to greater v. The factor 60 fades the edge
    // over about one of the 64 pixels.
    const auto arrow = [color](Vec2 uv) {
        const float fromMiddle = std::abs(uv.x - 0.5f);
        const float inside = std::min(0.09f - std::abs(uv.y - 0.6f + 0.8f * fromMiddle), 0.24f - fromMiddle);
        return color.Lighter(0.3f * Clamp01(inside * 60));
    };
    // A copy, so that the arrows do not appear on everything else that uses the shared matte
    // material.
    Material belt = *kit::Matte();
    belt.texture = Texture::Paint({64, 64}, arrow, {.repeat = true});
    kit::Mesh(root, Share(std::move(strip)),
              {.name = "Belt", .position = {FeverLaneX, 0, 0}, .material = Share(belt), .castShadows = false});
}

SceneObject& Piece(const models::RoadLook& look) {
    return Template("Road " + look.hero, [&](SceneObject& root) {
        kit::Mesh(root, models::RoadPiece(look), {.material = kit::Matte(), .castShadows = false});
        AddBelt(root, Lerp(look.surface, palette::Panel, 0.62f));
        // The body reaches from the outer edge of the fever lane to the right edge of the road.
        // Its centre lies half a thickness down, which puts its top at y = 0.
        constexpr float Left = FeverLaneX - FeverLaneWidth / 2, Thickness = 1;
        kit::Solid(root, {.size = {RoadHalfWidth - Left, Thickness, PieceLength},
                          .center = {(RoadHalfWidth + Left) / 2, -Thickness / 2, 0},
                          .layer = Layers::Road});
        root.Add<PoolableObject>();
    });
}

}  // namespace

List<GameManager::RoadData> RoadLooks() {
    const auto table = LoadTable<RoadTable>("roads");
    List<GameManager::RoadData> looks;
    for (const LookRow& look : table.looks) {
        Material deck = *kit::Matte();
        deck.color = look.surface;
        looks.push_back({.Road = Piece(look), .Material = Share(deck)});
    }
    return looks;
}

// Works only on a piece that has the child named in `AddBelt`; the result of the search is used
// unchecked. The material is the shared one, so a change shows on whatever else uses it.
MaterialPtr BeltOf(const SceneObject& piece) {
    return piece.FindChild("Belt")->Get<Renderer>()->SharedMaterial();
}

void TuneMovement(CharacterController& movement) {
    movement.RoadWidth = 2 * RowSteerX + RowColliderWidth;
    movement.ForwardSpeed = RunSpeed;
    movement.LeftRightSpeed = SteerSpeed;
    movement.MovementDelay = 0;
    movement.MovementInertia = 0.05f;  // Just enough to smooth over a finger's jitter.
    // It banks into a turn like a glider, and never nods.
    movement.RotationSmooth = 12;
    movement.RotationAngleX = 0;
    movement.RotationAngleY = 12;
    movement.RotationAngleZ = -14;
}

}  // namespace templates
