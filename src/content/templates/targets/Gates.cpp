/*
 * Builds the templates of all gates, the barriers before them, the hand ball and the gate
 * materials. Each gate starts in AddGate, which makes the visible "Front", the Gate component and
 * the trigger. Gates that grow then get a large value and their growth from the gates table, while
 * countdown gates get an icon, a count, a bar and, if wanted, crates. Helpers pass parts on by
 * filling Gate's fields, and header, icon and most colours come from LookOf.
 */
#include "content/templates/targets/Gates.h"

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/targets/GateParts.h"
#include "content/templates/Fleeting.h"
#include "content/templates/Heroes.h"
#include "content/templates/RowEffects.h"
#include "content/templates/targets/GateTable.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "game/core/motion/AutoMover.h"
#include "game/runner/Layers.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/gates/HandBall.h"
#include "game/runner/gates/ObstacleItem.h"
#include "game/runner/gates/SinkBehindRow.h"
#include "game/runner/obstacles/GateBarrier.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

using Kind = GateEnumType;

// Looked up by kind, so the order is free except for the first entry, which LookOf falls back on
// for a kind that is not listed.
constexpr GateLook Looks[] = {
    {Kind::RandomDefault, "POWER UP", "⬆", palette::Good},
    {Kind::Damage, "DAMAGE", "💥", palette::Good},
    {Kind::FireRate, "FIRE RATE", "⏩", palette::Good},
    {Kind::Range, "RANGE", "🎯", palette::Good},
    {Kind::Coin, "COINS", kit::icon::Coin, Color::Hex(0xFFC21F)},
    {Kind::GiftBox, "CRYSTALS", "🎁", palette::Gem},
    {Kind::AddWeapon, "+1 HAND", "✋", Color::Hex(0x2F9BFF)},
    {Kind::RandomSuperHero, "HERO", "🧤", Color::Hex(0x8A5CFF)},
    {Kind::RandomElement, "ELEMENT", "🔥", Color::Hex(0xFF8A2B)},
    {Kind::Fire, "FIRE", "🔥", FireColor},
    {Kind::Ice, "ICE", "🧊", palette::Sky},
    {Kind::Lightning, "LIGHTNING", kit::icon::Energy, Color::Hex(0x8A5CFF)},
    {Kind::Penetration, "PIERCE", "🏹", Color::Hex(0x19C9C0)},
    {Kind::Split, "SPLIT", "🔱", Color::Hex(0x4C6BFF)},
};

constexpr float FaceZ = -0.06f;  ///< Of what is written on the pane.
constexpr float BarLength = 1.5f;

/// Holds all that is seen of a gate.
SceneObject& Front(SceneObject& root) {
    // Relies on "Front" being the root's first child, so AddGate has to run before anything else
    // adds a child to the root.
    return root.Child(0);
}

Text& Write(SceneObject& root, std::string text, Vec2 at, float size, float width = GatePaneWidth - 0.15f) {
    // Hangs from Front and not from the root, so the text goes down together with the pane it is
    // written on.
    return kit::WorldLabel(Front(root), std::move(text),
                           {.position = {at, FaceZ}, .size = size, .box = {width, size * 1.5f}});
}

SceneObject& PassEffect() {
    return Fleeting("Gate Pass", 1, [](SceneObject& root) {
        kit::Ring(root, {.position = {0, 0.8f, 0.8f}, .color = palette::White, .scale = 1.6f});
        kit::Twinkles(root, {.position = {0, 0.8f, 1.5f}, .color = palette::White, .count = 12, .scale = 2});
    });
}

void AddFeverParticles(Gate& gate) {
    constexpr Vec3 Middle{0, 0.7f, -0.2f};
    SceneObject& root = Front(gate.Object());
    // The order is fire, ice, lightning, and each system becomes an entry of its own in
    // _feverParticles. They start inactive, so an ordinary gate shows none of them.
    for (ParticleSystem* system :
         {&kit::Fire(root, {.position = Middle, .rate = 20, .scale = 2}),
          &kit::Twinkles(root, {.position = Middle, .color = IceColor, .rate = 14, .scale = 2}),
          &kit::Sparks(root, {.position = Middle, .color = LightningColor, .rate = 24, .scale = 2})}) {
        system->Object().SetActive(false);
        gate._feverParticles.push_back({{system}});
    }
}

/// What every gate has. Only stat gates change colour with their value.
Gate& AddGate(SceneObject& root, Kind kind, Color color, bool changesColor = false) {
    // Baked on the first call and shared by every gate template; only the materials differ, since
    // they carry the colour.
    static const MeshPtr frameMesh = kit::Bake(GateFrame()), paneMesh = kit::Bake(GatePane());
    // Added before all else, because Front() finds it by its place as the first child.
    SinkBehindRow& sinking = root.AddChild("Front").Add<SinkBehindRow>();
    sinking._depth = measures::GateHeight + 0.7f;
    // Down before the row is through it, which in fever takes a tenth of a second: a gate left standing that long
    // stands between the camera and the hands.
    sinking._ahead = 1;
    Gate& gate = root.Add<Gate>();
    gate._gateTypes = kind;
    gate._poolableObject = root.Add<PoolableObject>();
    gate._passEffect = PassEffect();
    // Narrower than the frame, so that the row is in one gate of a pair or in neither: it has to choose.
    constexpr float Opening = measures::PairWidth - measures::RowColliderWidth;
    // Half of Opening plus half of the row's collider is half of PairWidth, so the row touches the
    // trigger only while its centre is within that distance of the gate's. The trigger sits on the
    // root, so lowering Front leaves it in place.
    gate._gateBoxCollider = kit::Trigger(root, {.size = {Opening, measures::GateHeight, 0.2f},
                                                .center = {0, measures::GateHeight / 2, 0},
                                                .layer = Layers::Gate});

    MeshRenderer& frame = kit::Mesh(Front(root), frameMesh, {.name = "Frame", .material = GateFrameMaterial(color)});
    MeshRenderer& pane = kit::Mesh(Front(root), paneMesh,
                                   {.name = "Pane", .position = {0, 0, 0.03f}, .material = GatePaneMaterial(color)});
    // Other gates hand over no renderers, so Gate has none to recolour through these fields.
    if (changesColor) {
        gate._borderMeshRenderer = {frame};
        gate._glassMeshRenderer = pane;
    }
    gate._gateHeaderText = kit::WorldLabel(Front(root), LookOf(kind).header,
                                           {.position = {0, GatePaneHeight + GateHeaderHeight / 2, -0.13f},
                                            .size = 0.38f,
                                            .box = {GatePaneWidth, GateHeaderHeight}});
    AddFeverParticles(gate);
    return gate;
}

/// The very large number of a gate that grows, high enough to be read over a barrier.
Text& AddValue(SceneObject& root) {
    return Write(root, "+0", {0, 1.05f}, 1.15f);
}

SceneObject& AddSmallIcon(SceneObject& root, Kind kind) {
    return Write(root, LookOf(kind).icon, {0, 0.35f}, 0.44f).Object();
}

/// Without the small stat icons, the line under the value is left for the gate's own words.
Gate& AddStatGate(SceneObject& root, Color color, bool changesColor, bool withIcons = true) {
    Gate& gate = AddGate(root, Kind::RandomDefault, color, changesColor);
    gate._growth = Gates().growth.stat;
    gate._gateCountText = AddValue(root);
    // The three stat icons lie on the same spot with only the first active, so showing another
    // means hiding the current one. Without icons the loop does not run and _statIcons stays
    // empty.
    for (int i = 0; withIcons && i < 3; ++i)
        gate._statIcons.push_back(AddSmallIcon(root, StatGateAt(i)).SetActive(i == 0));
    return gate;
}

// Used for coins and gifts. Their number goes into _gateCounterText, whereas stat and countdown
// gates use _gateCountText, so code that reads one field does not cover both sorts.
void BuildGrowingGate(SceneObject& root, Kind kind, const GateGrowth& growth) {
    Gate& gate = AddGate(root, kind, LookOf(kind).color);
    gate._growth = growth;
    gate._gateCounterText = AddValue(root);
    AddSmallIcon(root, kind);
}

/// The bar that fills as a countdown runs out.
void AddFillBar(Gate& gate, float y) {
    // The sprite and both meshes are made once and shared by all bars. The texture is a strip of
    // 32 by 1 that runs from green to a lighter yellow-green.
    static const Sprite green{
        Texture::Paint({32, 1}, [](Vec2 uv) { return Lerp(palette::Good, Color::Hex(0xC8FF5A), uv.x); })};
    static const MeshPtr track = kit::Bake(kit::Box({BarLength + 0.1f, 0.19f, 0.06f}, 0.03f).Paint(palette::Ink));
    static const MeshPtr knob = kit::Bake(kit::Box({0.07f, 0.26f, 0.14f}, 0.03f).Glowing());

    SceneObject& bar = Front(gate.Object()).AddChild("Bar", {0, y, FaceZ});
    kit::Mesh(bar, track, {.castShadows = false});
    // The track is 0.06 deep, so its face is at -0.03; the fill at -0.04 lies just in front and
    // does not flicker against it.
    auto& fill = bar.AddChild("Fill", Vec3(0, 0, -0.04f)).Add<SpriteRenderer>();
    fill.sprite = green;
    fill.size = {BarLength, 0.12f};
    gate._greenGradient = fill;

    constexpr float UnitsAlong = 4;
    // The rail's scale of 1.5 / 4 = 0.375 makes 4 units of the marker's position span the whole
    // bar. The knob is scaled by the inverse, so that it keeps its size.
    SceneObject& marker = bar.AddChild("Rail").SetLocalScale(BarLength / UnitsAlong).AddChild("Marker");
    kit::Mesh(marker, knob, {.scale = UnitsAlong / BarLength, .castShadows = false});
    gate._indicator = marker.Add<UiRect>();
    // Listed here so that the gate can put the bar away together with the other things it closes.
    gate._objectsToBeClosed.push_back(bar);
}

RigidBody& AddBlock(SceneObject& parent, const MeshPtr& mesh, Vec3 position, Vec3 size) {
    SceneObject& block = kit::Mesh(parent, mesh, {.name = "Block", .position = position}).Object();
    // The collider is a tenth smaller than the block, so neighbours in a wall do not touch: crates
    // 0.44 wide have boxes of 0.396, with 0.044 between them. Otherwise they could push each other
    // apart once they are let go.
    kit::Solid(block, {.size = size * 0.9f, .layer = Layers::Ragdoll});
    // Kinematic at first, so the block stays where it was built until its owner releases it.
    RigidBody& body = kit::Body(block, {.kinematic = true, .mass = 0.45f});
    body.ghostWhileKinematic = true;
    return body;
}

/// The places of a wall of blocks that stands on the origin, top row first.
List<Vec3> Courses(int columns, int rows, Vec3 block) {
    List<Vec3> places;
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column)
            places.push_back(block * Vec3(float(2 * column + 1 - columns) / 2, float(row) + 0.5f, 0));
    }
    return places;
}

/// A padlocked stack of crates.
void AddObstacle(Gate& gate) {
    constexpr Vec3 Size{0.44f, 0.26f, 0.26f};
    constexpr Vec3 Origin{0, -0.3f,
                          -0.6f};  // Where the blast comes from: it throws the crates up and away from the row.
    constexpr Vec3 Stack{0, 0, -0.15f};
    static const MeshPtr crate = kit::Bake(Crate(Size)), padlock = kit::Bake(Padlock());

    SceneObject& closed = Front(gate.Object()).AddChild("Obstacle", Origin);
    // Holds the padlock and the intact stack, so the whole closed look can be switched off as one
    // object.
    gate._obstacle = closed;
    kit::Mesh(closed, padlock, {.position = Stack - Origin + Vec3(0, 0.24f, -0.17f), .material = kit::Glossy()});
    for (const Vec3& place : Courses(4, 2, Size)) {
        // Every place gets two crates: a plain one in the closed stack and an inactive one with a
        // body. The first is a child of an object at Origin, so Origin is subtracted; both end up
        // at Stack + place, and swapping them does not show.
        kit::Mesh(closed, crate, {.position = Stack + place - Origin});
        RigidBody& body = AddBlock(Front(gate.Object()), crate, Stack + place, Size);
        ObstacleItem& piece = body.Object().SetActive(false).Add<ObstacleItem>();
        piece._rigidbody = body;
        gate._obstacleItems.push_back(piece);
    }
}

/// An icon, the hits that it still takes, and a bar. Without crates the icon takes their room.
Gate& AddCountdownGate(SceneObject& root, Kind kind, bool withCrates = true) {
    Gate& gate = AddGate(root, kind, LookOf(kind).color);
    // With crates, the icon and count move up to leave the lower pane to the stack; without them
    // the icon grows from 70 to 118, and the bar drops from 0.68 to 0.22.
    const float y = withCrates ? 1.17f : 0.98f, iconSize = withCrates ? 70 : 118;
    SceneObject& face = kit::WorldCanvas(Front(root), "Face", {withCrates ? -0.43f : -0.36f, y, FaceZ}, Vec2(iconSize));
    gate._iconImage = kit::Icon(face, LookOf(kind).icon, kit::Inset());
    kit::Label(face, "+1", {kit::BottomRight, {-6, 12}}, {.size = 40}).Object().SetActive(false);
    gate._gateCountText = Write(root, "4", {withCrates ? 0.42f : 0.52f, y}, 0.84f, withCrates ? 0.84f : 0.68f);
    gate._gateCountText->minFit = 0.2f;
    AddFillBar(gate, withCrates ? 0.68f : 0.22f);
    // Without crates _obstacle is not set here and _obstacleItems stays empty, as for the hero
    // gate.
    if (withCrates) AddObstacle(gate);
    return gate;
}

SceneObject& Barrier(std::string_view name, int columns, int rows, int perHit, Color color) {
    return Template(name, [&](SceneObject& root) {
        constexpr float Height = 0.56f, Depth = 0.24f, Z = -0.08f;
        // The bricks divide a fixed area, GatePaneWidth by 0.56, so more columns or rows make
        // smaller bricks and not a larger wall.
        const Vec3 size{GatePaneWidth / float(columns), Height / float(rows), Depth};
        const MeshPtr brick = kit::Bake(Brick(size, color));
        root.Add<PoolableObject>();
        GateBarrier& barrier = root.Add<GateBarrier>();
        barrier._dropCountPerHit = perHit;
        // Reaches across the full PairWidth and up to height 1, well above the bricks, so a shot
        // that passes just over the wall still meets it.
        barrier._collider = kit::Trigger(
            root, {.size = {measures::PairWidth, 1, Depth}, .center = {0, 0.5f, Z}, .layer = Layers::DefaultCollision});
        for (const Vec3& place : Courses(columns, rows, size))
            barrier._parts.push_back(AddBlock(root, brick, place + Vec3(0, 0, Z), size));
    });
}

}  // namespace

const GateLook& LookOf(GateEnumType kind) {
    // All hero kinds share the look of RandomSuperHero. The result refers to the constant table,
    // so callers may keep the reference.
    const auto found = std::ranges::find(Looks, HeroOf(kind) ? Kind::RandomSuperHero : kind, &GateLook::kind);
    return found != std::end(Looks) ? *found : Looks[0];
}

SceneObject& StatGate() {
    return Template("Stat Gate", [](SceneObject& root) { AddStatGate(root, palette::Good, true); });
}

SceneObject& RewardedGate() {
    return Template("Rewarded Gate", [](SceneObject& root) {
        Gate& gate = AddStatGate(root, palette::Action, false, false);
        gate._rewardedGate = true;
        gate._gateCountText->shade = palette::Gold;
        // On the pane, under the value: above the gate the words stood out against whatever lay beyond, and read
        // as one with the finish line's when the gate came just before it.
        constexpr Vec2 OnPane{0, 0.35f};
        // This note and the ticket one share the same spot, so only one may be active at a time;
        // the video note is the one shown at first.
        gate._rewardedGateVideoIcon = Write(root, fmt::format("{} WATCH", kit::icon::Video), OnPane, 0.42f).Object();
        gate._rewardedGateTicketIcon = Write(root, "🎟 1 TICKET", OnPane, 0.42f).Object().SetActive(false);
        kit::Twinkles(root, {.position = {0, 1, -0.2f}, .color = palette::White, .rate = 6, .scale = 2});
    });
}

SceneObject& CoinGate() {
    return Template("Coin Gate", [](SceneObject& root) { BuildGrowingGate(root, Kind::Coin, Gates().growth.coin); });
}

SceneObject& GiftGate() {
    return Template("Gift Gate", [](SceneObject& root) { BuildGrowingGate(root, Kind::GiftBox, Gates().growth.gift); });
}

SceneObject& AddHandGate() {
    return Template("Add Hand Gate", [](SceneObject& root) {
        // Marketing scenes show the first hero's hand on it, and let it wander from side to side.
        AddCountdownGate(root, Kind::AddWeapon)._superheroGates = {{Kind::Weblin, HeroIcon(SuperHeroType::Weblin)}};
        AutoMover& mover = root.Add<AutoMover>();
        mover.Loop = true;
        mover.MinX = -measures::PairX;
        mover.MaxX = measures::PairX;
        // Set up but switched off, so the gate stays where it is placed until something enables
        // the mover.
        mover.SetEnabled(false);
    });
}

SceneObject& HeroGate() {
    return Template("Hero Gate", [](SceneObject& root) {
        Gate& gate = AddCountdownGate(root.SetTag(Tags::HeroGate), Kind::RandomSuperHero, false);
        // Casts the same number to both enums, so the hero kinds of GateEnumType must start at 0
        // and keep the order of SuperHeroType; otherwise a gate would show one hero and stand for
        // another.
        for (int hero = 0; hero < UnlockableHeroCount; ++hero)
            gate._superheroGates.push_back({Kind(hero), HeroIcon(SuperHeroType(hero))});
    });
}

SceneObject& ElementGate() {
    return Template("Element Gate", [](SceneObject& root) {
        Gate& gate = AddCountdownGate(root, Kind::RandomElement);
        gate._elementUnLockLevels = {36, 51};
        // The gate itself is of kind RandomElement; these are the concrete kinds it can turn into,
        // each with the icon from its own row of Looks.
        for (const Kind element : {Kind::Fire, Kind::Ice, Kind::Lightning})
            gate._elementGates.push_back({element, kit::Emoji(LookOf(element).icon)});
    });
}

SceneObject& PierceGate() {
    return Template("Pierce Gate", [](SceneObject& root) { AddCountdownGate(root, Kind::Penetration); });
}

SceneObject& SplitGate() {
    return Template("Split Gate", [](SceneObject& root) { AddCountdownGate(root, Kind::Split); });
}

List<Ref<SceneObject>> GateBarriers() {
    // Each hit is worth one full course: the brick wall has 6 parts and drops 3, so it lasts two
    // hits; the stone wall has 12 and drops 4, so it lasts three.
    return {Barrier("Brick Barrier", 3, 2, 3, Color::Hex(0xE8764A)),
            Barrier("Stone Barrier", 4, 3, 4, Color::Hex(0x9AA6C8))};
}

MaterialPtr GatePaneMaterial(Color color) {
    // Every call makes a new material, so changing one gate's pane does not tint another's.
    return Share(Material{.shading = Shading::Transparent, .color = color.WithAlpha(0.85f), .doubleSided = true});
}

MaterialPtr GateFrameMaterial(Color color) {
    return Share(Material{.color = color, .emission = color.Darker(0.78f), .gloss = 0.6f});
}

List<MaterialPtr> GatePaneMaterials() {
    // Good comes first and Bad second, as in GateFrameMaterials, so that one index picks a
    // matching pane and frame.
    return {GatePaneMaterial(palette::Good), GatePaneMaterial(palette::Bad)};
}

List<MaterialPtr> GateFrameMaterials() {
    return {GateFrameMaterial(palette::Good), GateFrameMaterial(palette::Bad)};
}

SceneObject& HandBall() {
    return Template("Hand Ball", [](SceneObject& root) {
        constexpr float Radius = 0.55f;
        const Color color = LookOf(Kind::AddWeapon).color;
        // The root starts inactive and has to be switched on by whoever uses the ball. The
        // trigger's radius is 0.85, so it is touched 0.3 before the visible ball.
        kit::RoundTrigger(root.SetActive(false), {.radius = Radius + 0.3f, .layer = Layers::DefaultCollision});
        const auto stripe = [&](Vec3 p) { return std::abs(p.x) < 0.2f ? palette::White : color; };
        kit::Spin(
            kit::Mesh(root, kit::Sphere(Radius, 16).Turn(0, 0, 90).PaintFaces(stripe), {.material = kit::Glossy()})
                .Object(),
            axis::Right, 1);

        // The leading colons are needed: inside this namespace the plain name means the function,
        // which hides the component class.
        auto& ball = root.Add<::HandBall>();
        ball._count = 3;
        ball._duration = 6;
        ball._offset = {0, 0, 2};
        ball._countText = kit::WorldLabel(root, "", {.position = {0, 1, 0}, .size = 0.8f, .faceCamera = true});
        ball._explosion = kit::Confetti(root).Object().SetActive(false);
    });
}

}  // namespace templates
