// The things on the road that change the row's speed or what its bullets do.

#include "content/models/obstacles/RoadProps.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/templates/obstacles/Obstacles.h"
#include "game/core/motion/AutoMover.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/obstacles/BulletGate.h"
#include "game/runner/obstacles/Crystal.h"
#include "game/runner/obstacles/HitFeedback.h"
#include "game/runner/obstacles/SpeedPlatform.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

/// Upright on the road, at the height of bullets and of the row.
Collider& AddHitBox(SceneObject& object, float width, float depth, float z = 0) {
    // The box is 1.2 high and centred at 0.6, so it stands on the object's origin, not around it.
    // `z` moves its centre along the road, for a thing that begins at its origin.
    return kit::Trigger(object,
                        {.size = {width, 1.2f, depth}, .center = {0, 0.6f, z}, .layer = Layers::DefaultCollision});
}

/// An effect that waits to be played.
ParticleSystem& OnCue(ParticleSystem& effect) {
    // Changes the effect in place and hands the same one back, so a call can wrap the kit function
    // that made it. It reaches that one effect alone: an effect hung under it needs its own call.
    effect.settings.playOnEnable = false;
    return effect;
}

/// Arrows that stream along z.
void AddChevrons(SceneObject& root, float width, float length) {
    constexpr float Spacing = 1.5f;
    const auto colorAt = [](Vec2 uv) {
        // Bends straight bands into arrowheads. The middle has no offset and the edges have 0.9 *
        // 0.5 = 0.45, so the value that the middle reaches at v = 0.96 comes at v = 0.51 on the
        // edges, and the tip points ahead along z.
        const float along = Repeat(uv.y + 0.9f * std::abs(uv.x - 0.5f), 1);
        // The first factor cuts the front off sharply, between 0.93 and 0.96. The second rises
        // slowly from 0.1 to 0.9, which leaves a fading tail behind each arrow.
        const float arrow = SmoothStep((0.96f - along) * 30) * SmoothStep((along - 0.1f) * 1.25f);
        return Lerp(Color::Hex(0x0FA85A), Color::Hex(0xEEFF8A), arrow);
    };
    // Moved by half its length so that the belt starts at the root's origin, as the strip's hit
    // box does, and lifted a little clear of the surface below.
    Mesh belt = kit::ToMesh(kit::Quad(width, length).Move(0, 0.03f, length / 2));
    // Gives each vertex its coordinate in vertex order. Across the belt u runs from 0 to 1, while
    // v counts arrows: a length of 6 at a spacing of 1.5 gives 4. The texture must therefore
    // repeat, also because it scrolls.
    for (const Vec3& p : belt.positions) belt.uvs.push_back({p.x / width + 0.5f, p.z / Spacing});
    const MaterialPtr arrows = Share(Material{.shading = Shading::Unlit,
                                              .texture = Texture::Paint({96, 96}, colorAt, {.repeat = true}),
                                              .uvScroll = {0, -1.6f}});
    kit::Mesh(root, Share(std::move(belt)), {.name = "Chevrons", .material = arrows, .castShadows = false});
}

/// Air that rushes by over the whole strip.
ParticleSystem& AddSlipstream(SceneObject& root, float length) {
    ParticleSystem& wind =
        OnCue(kit::Sparks(root, {.position = {0, 0.5f, length * 0.8f}, .color = palette::White, .rate = 70}));
    ParticleSettings& air = wind.settings;
    // One gust of 0.6 seconds for each cue, not a steady wind.
    air.loop = false;
    air.duration = 0.6f;
    air.shape = EmitterShape::Box;
    air.boxSize = {2.6f, 1.4f, length};
    air.direction = axis::Back;
    air.speed = {12, 18};
    air.gravity = air.drag = 0;
    air.stretch = 0.09f;
    return wind;
}

// Gives the crystal its six shards, which share one baked mesh. Each has its own trigger and
// `CrystalPiece`, and enters `_crystalPieces` in the order of the table, so reordering the rows
// changes the order in which they go.
void AddShards(::Crystal& crystal) {
    struct Growth {
        float heading, lean, scale;
    };
    // The front ones go first, and the tall one in the middle last.
    constexpr Growth Shards[] = {{205, 38, 0.85f}, {140, 34, 0.95f}, {275, 30, 1.1f},
                                 {70, 28, 1.15f},  {345, 24, 1},     {0, 0, 1.6f}};
    const MeshPtr mesh = kit::Bake(Shard());
    for (const auto& [heading, lean, scale] : Shards) {
        // `up` is the shard's own axis after it has been leaned and turned to its heading.
        const Vec3 angles{lean, heading, 0}, up = Euler(angles) * axis::Up;
        // Slides the shard out along its axis in proportion to its size, then pushes it sideways
        // by 0.35 of the axis' level part. A lean of 38 degrees adds about 0.22 outwards; the
        // upright shard has no level part and stays in the middle.
        const Vec3 position = up * (0.4f * ShardHeight * scale + 0.1f) + up * Vec3(0.35f, 0, 0.35f);
        SceneObject& shard =
            kit::Mesh(
                crystal.Object(), mesh,
                {.name = "Shard", .position = position, .angles = angles, .scale = scale, .material = kit::Glossy()})
                .Object();
        kit::RoundTrigger(shard, {.radius = 0.35f, .layer = Layers::CrystalPiece});
        CrystalPiece& piece = shard.Add<CrystalPiece>();
        piece.moveSpeed = 17;
        crystal._crystalPieces.push_back(piece);
    }
}

// Builds a bullet gate from its list of angles: the label, the shoot points and the arrows all
// follow from that list, so another gate needs only other angles. Three angles read "x3".
SceneObject& Lens(std::string_view name, Color color, const List<int>& angles) {
    return Template(name, [&](SceneObject& root) {
        constexpr float Clearance = 1.3f;  // From the trigger, for the longest bullet.
        root.Add<PoolableObject>();
        AddHitBox(root, 2 * LensRadius, 0.1f);
        SceneObject& view = kit::Mesh(root, LensFrame(color), {.material = kit::Glossy()}).Object();
        kit::Mesh(view, LensGlass(color), {.material = kit::Sheer()});
        kit::WorldLabel(view, fmt::format("x{}", angles.Count()),
                        {.position = {0, LensY + 0.08f, -0.1f}, .size = 0.9f});
        kit::WorldLabel(view, "SHOTS", {.position = {0, LensY - 0.42f, -0.1f}, .size = 0.28f});

        HitFeedback& feedback = root.Add<HitFeedback>();
        // The frame, glass and labels hang from `view` and pulse together. The shoot points and
        // arrows hang from the root, so the pulse does not move them.
        feedback.pulsed = view;
        feedback.effect = OnCue(kit::Ring(root, {.position = {0, 0, -0.15f}, .color = palette::White}));
        feedback.sound = &SoundManager::Divide;

        BulletGate& gate = root.Add<BulletGate>();
        // The loop below adds one shoot point for each angle in the same order, so both lists
        // match index by index.
        gate.firePointAngles = angles;
        kit::Shape arrows;
        for (const int angle : angles) {
            const Vec3 way = BulletGate::GetPointOnCircle(1, float(angle));
            // The points spread sideways with the angle but share one distance ahead. The height
            // is measured from the road, since the root stands at road level.
            gate._shootPoints.push_back(
                root.AddChild("Shoot Point", Vec3(2 * way.x, measures::BulletY - measures::RoadY, Clearance)));
            arrows += FanArrow(color).Turn(LookRotation(way)).Move(way.x, 0, 0);
        }
        kit::Mesh(root, arrows, {.name = "Arrows", .material = kit::Sheer()});
    });
}

// Fills a root that the caller made, so that both shields share it and the sliding one can add its
// mover afterwards.
void BuildShield(SceneObject& root) {
    root.Add<PoolableObject>();
    AddHitBox(root, ShieldWidth, 0.2f);
    kit::Mesh(root, ShieldPosts());
    // The field is an object apart from the posts, so that only it and its label pulse when hit.
    SceneObject& field = kit::Mesh(root, ShieldField(), {.name = "Field", .material = kit::Sheer()}).Object();
    kit::WorldLabel(field, "🛡", {.position = {0, ShieldHeight / 2, -0.1f}, .size = 0.7f});

    HitFeedback& feedback = root.Add<HitFeedback>();
    feedback.pulsed = field;
    feedback.effect = OnCue(kit::Sparks(root, {.position = {0, 0, -0.2f}, .color = palette::White}));
    feedback.sound = &SoundManager::MonsterWrongHit;
    // `feedback.effect` holds a single effect, so the ring hangs under the sparks. It is put on
    // cue separately, as the call above changed the sparks only.
    OnCue(kit::Ring(feedback.effect->Object(), {.color = palette::White, .scale = 0.7f}));
    root.Add<BulletBlocker>();
}

}  // namespace

SceneObject& SpeedStrip() {
    return Template("Speed Strip", [](SceneObject& root) {
        constexpr float Width = 1.6f, Length = 6;
        root.Add<PoolableObject>();
        root.Add<SpeedPlatform>()._speed = 1.8f * measures::RunSpeed;
        // Centred at 3 with a depth of 6, the box covers 0 to 6, the same stretch as the chevrons.
        AddHitBox(root, Width, Length, Length / 2);
        kit::Mesh(root, StripFrame(Width, Length), {.castShadows = false});
        AddChevrons(root, Width, Length);

        HitFeedback& feedback = root.Add<HitFeedback>();
        // The strip answers to the player's layer; the lenses and shields keep the default of
        // `HitFeedback`.
        feedback.layer = Layers::Player;
        feedback.effect = AddSlipstream(root, Length);
        feedback.sound = &SoundManager::FeverRocketSent;
    });
}

SceneObject& CrystalCluster() {
    return Template("Crystal Cluster", [](SceneObject& root) {
        root.Add<PoolableObject>();
        // For the sweeper. The crystal is a child, so that its pulse does not shake the shards that have left it.
        AddHitBox(root, 0.1f, 0.1f);
        kit::Mesh(root, ShardRock());
        ::Crystal& crystal = root.AddChild("Crystal").Add<::Crystal>();
        AddHitBox(crystal.Object(), 1.3f, 0.8f);
        AddShards(crystal);
        // A sibling of the crystal, not its child, so that whatever hangs here is outside the
        // crystal's pulse.
        crystal._emptyParent = root.AddChild("Loose Shards");
        crystal._hitEffect =
            OnCue(kit::Debris(root, Shard(), {.position = {0, 0.6f, -0.3f}, .count = 5, .scale = 1.2f}));
        OnCue(kit::Flash(crystal._hitEffect->Object(), {.color = palette::White}));
        kit::Twinkles(root, {.position = {0, 0.8f, -0.2f}, .color = palette::White, .rate = 5, .scale = 1.3f});
    });
}

SceneObject& TripleLens() {
    return Lens("Triple Lens", Color::Hex(0x19C9F0), {100, 90, 80});
}

SceneObject& FiveFoldLens() {
    // Steps of 8 degrees around 90 instead of the triple lens's 10: the fan widens from 20 to 32
    // degrees in all, while its bullets fly closer together.
    return Lens("Five-fold Lens", Color::Hex(0xFF6FD0), {106, 98, 90, 82, 74});
}

SceneObject& Shield() {
    return Template("Shield", BuildShield);
}

SceneObject& SlidingShield() {
    return Template("Sliding Shield", [](SceneObject& root) {
        BuildShield(root);
        // The mover sits on the root, so the posts, the field and the hit box slide as one.
        AutoMover& mover = root.Add<AutoMover>();
        mover.Loop = true;
        mover.MinX = -measures::PairX;
        mover.MaxX = measures::PairX;
    });
}

}  // namespace templates
