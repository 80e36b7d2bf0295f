/*
 * Builds the broken bridges, whose seven deck pieces lie in heaps on the road below the arch they
 * belong to. `Joint` gives a piece's place on that arch, and the joints, the pieces' first layout
 * and the ghost of the deck all take it from there. `AddPieces` then records one further layout
 * for each fall in the table. `Bridge` puts towers, ghost, pieces, trigger and fever effects
 * together into a pooled template, in timber or stone.
 */
#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/models/obstacles/Bridge.h"
#include "content/templates/Heroes.h"
#include "content/templates/RowEffects.h"
#include "content/templates/obstacles/Obstacles.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/runner/Layers.h"
#include "game/runner/obstacles/BridgeObstacle.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

// Odd, so that one piece, at index 3, sits at the very top of the arch.
constexpr int Pieces = 7;

/// Where each piece has come down: x, how high it is heaped, and z.
using Fall = std::array<Vec3, Pieces>;
// Entry i of a row belongs to piece i. A height of 0.42 lays a piece on top of others: in the
// second row the third piece, at x -1.05, rests midway between those at -1.4 and -0.7.
constexpr Fall Falls[] = {
    // clang-format off
    {{{-1.5f, 0, 0.1f}, {-1, 0, -0.5f}, {-0.5f, 0, 0.4f}, {0, 0, -0.4f}, {0.55f, 0, 0.4f}, {1, 0, -0.45f}, {1.5f, 0, 0.2f}}},
    {{{-1.4f, 0, -0.3f}, {-0.7f, 0, -0.2f}, {-1.05f, 0.42f, 0.1f}, {0, 0, 0.5f}, {1.05f, 0.42f, 0}, {0.7f, 0, -0.35f}, {1.4f, 0, -0.2f}}},
    {{{-1.3f, 0, 0.3f}, {-0.68f, 0, -0.35f}, {-0.36f, 0.42f, 0}, {0, 0, -0.45f}, {0.34f, 0.42f, 0.05f}, {0.7f, 0, -0.3f}, {1.35f, 0, 0.35f}}},
    {{{-1.5f, 0, -0.55f}, {-0.85f, 0, -0.4f}, {-1.15f, 0.42f, -0.1f}, {-0.2f, 0, 0}, {0.4f, 0, 0.3f}, {0.95f, 0, -0.2f}, {1.5f, 0, 0.55f}}},
    // clang-format on
};

/// A piece's place on the arch.
TransformData Joint(int index) {
    constexpr float Rise = 0.55f;
    // The arch is a parabola: `share` is 0 at the middle and would be 1 or -1 at a tower, where
    // the rise is down to nothing. The tilt below is the arctangent of its slope, so index 3 lies
    // level and pieces to either side lean down towards their tower.
    const float x = 0.53f * float(index - Pieces / 2), share = x / BridgeTowerX;
    return {{x, BridgeTowerHeight + Rise * (1 - share * share), 0},
            Euler(0, 0, -Degrees(std::atan(2 * Rise * share / BridgeTowerX)))};
}

Ref<LineRenderer> WebLine() {
    return Template("Web Line",
                    [](SceneObject& root) {
                        LineRenderer& yarn = root.Add<LineRenderer>();
                        yarn.width = 0.1f;
                        yarn.color = HeroColor(SuperHeroType::Weblin);
                    })
        .Get<LineRenderer>();
}

/// The first layout is the bridge as it stood.
void AddPieces(BrokenParts& parts, BridgeStyle style) {
    // Baked once, since all the pieces share one mesh.
    const MeshPtr mesh = kit::Bake(BridgePiece(style));
    for (int i = 0; i < Pieces; ++i) {
        // Joint and piece are added in the same turn of the loop and with the same data, so that
        // child i of `p1` belongs to child i of `p2`.
        TweenExtension::LoadData(parts.p1->AddChild("Joint"), Joint(i));
        SceneObject& piece = kit::Mesh(*parts.p2, mesh, {.name = "Piece"}).Object();
        TweenExtension::LoadData(piece, Joint(i));
        piece.Add<Eplodeable>().lrPrefab = WebLine();
    }
    parts.Match();
    parts.AddToList();

    // The fixed seed gives the same tumble on each build. Another draw added to the loop would
    // change all the later poses.
    Generator tumble(11);
    for (const Fall& fall : Falls) {
        for (int i = 0; i < Pieces; ++i) {
            // Each part of the random vector lies between -1 and 1, so the pitch runs from -4 to
            // 32 degrees, the yaw to 45 and the roll to 32 either way.
            const Vec3 angles = Vec3(14, 0, 0) + tumble.InSphere() * Vec3(18, 45, 32);
            // The table measures heights from a piece lying on the road, whose origin is 0.27 up;
            // a heaped one thus ends up at 0.69.
            parts.p2->Child(i).SetLocalPosition(fall[i] + axis::Up * 0.27f).SetLocalAngles(angles);
        }
        parts.AddToList();
    }
}

/// Shows where the pieces belong. Each box is small enough to vanish inside its piece.
kit::Shape GhostOfDeck() {
    kit::Shape ghost;
    // Turned before it is moved, so that each box tilts about its piece's origin and not about
    // that of the bridge.
    for (int i = 0; i < Pieces; ++i)
        ghost += kit::Box({0.42f, 0.12f, 0.44f}).Move(0, -0.1f, 0).Turn(Joint(i).rot).Move(Joint(i).pos);
    return ghost.Paint(palette::White.WithAlpha(0.6f));
}

void AddFeverLooks(BridgeObstacle& bridge, BridgeStyle style) {
    constexpr Vec3 Middle{0, 0.4f, 0};
    SceneObject& root = bridge.Object();
    // One burst of debris serves all three looks, which differ only in the colour of their puff.
    ParticleSystem& debris =
        kit::Debris(root, BridgePiece(style).Scale(1.4f), {.position = Middle, .count = Pieces, .scale = 2.2f});
    // The order is that of the element numbers: fire, ice, lightning.
    for (const Color color : {FireColor, IceColor, LightningColor})
        bridge._feverParticles.push_back(
            {{debris, kit::Puff(root, {.position = Middle, .color = color, .count = 12, .scale = 3})}});
    for (const FeverParticles& look : bridge._feverParticles) look.Show(false);
}

SceneObject& Bridge(std::string_view name, BridgeStyle style) {
    return Template(name, [style](SceneObject& root) {
        root.Add<PoolableObject>();
        kit::Mesh(root, BridgeTowers(style) + BridgeRubble(style));
        kit::Mesh(root, GhostOfDeck(), {.name = "Ghost", .material = kit::Sheer()});

        BrokenParts& parts = root.AddChild("Parts").Add<BrokenParts>();
        // Both parents must exist before `AddPieces`, which hangs the joints and pieces on them.
        parts.p1 = parts.Object().AddChild("Joints");
        parts.p2 = parts.Object().AddChild("Pieces");
        AddPieces(parts, style);

        BridgeObstacle& bridge = root.Add<BridgeObstacle>();
        // As wide as the road, so the row can't pass beside it.
        bridge.mCollider = kit::Trigger(
            root, {.size = {measures::RoadWidth, 1, 0.8f}, .center = {0, 0.5f, 0}, .layer = Layers::DefaultCollision});
        bridge._objectsToBeClosed = {parts.p2};
        AddFeverLooks(bridge, style);
    });
}

}  // namespace

SceneObject& TimberBridge() {
    return Bridge("Timber Bridge", BridgeStyle::Timber);
}

SceneObject& StoneBridge() {
    return Bridge("Stone Bridge", BridgeStyle::Stone);
}

}  // namespace templates
