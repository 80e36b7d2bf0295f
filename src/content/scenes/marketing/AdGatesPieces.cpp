/*
 * Builds the pieces the gates advertisement places on its road: the upgrading hand, two kinds of
 * gate, the brute, the fever's shot, the road piece and the course marker. Each builder fills a
 * named template by adding game components to a root, building the visible parts as meshes and
 * children, and handing the components references to the parts they drive. The hand and the
 * upgrade gate both dress their levels through AddHandLevel, so a level looks the same on the gate
 * and in the row. Both gates share AddGateFrame for their frame, pane, header and trigger. Lists
 * indexed by level have to be filled in the order of the levels.
 */
#include "content/scenes/marketing/AdGatesPieces.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/models/targets/Bandit.h"
#include "content/models/targets/GateParts.h"
#include "content/templates/heroes/HandPuppet.h"
#include "content/templates/heroes/HeroBullets.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Humans.h"
#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/behaviours/ChangeMaterialColor.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/HandGateCPI.h"
#include "game/marketing/HandUpgradeGateCPI.h"
#include "game/marketing/HandUpgrader.h"
#include "game/marketing/MeleeEnemy.h"
#include "game/marketing/Projectile.h"
#include "game/marketing/RoadTheme.h"
#include "game/pets/colouring/ColorSetter.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/HeroHands.h"

using namespace engine;

namespace scenes::adgates {

using namespace measures;
using models::GateHeaderHeight;
using models::GatePaneHeight;
using models::GatePaneWidth;

/// How the hand of each level glows as it flies onto the row.
constexpr Color LevelColors[HandLevels] = {palette::White, palette::Sky, palette::Good, palette::Gem, palette::Gold};
constexpr float HighestShot = 0.14f;  ///< Shots fly this high over the row, whatever a hand holds.

// The hand

struct DressedHand {
    // Parent of everything that one level shows, so that switching this single object shows or
    // hides the whole level.
    Ref<SceneObject> holder;
    // UpgradingHand reads this as a position under its own root, which holds while the holder and
    // its parents stay unmoved, unturned and unscaled.
    Vec3 muzzle;
};

/// The first hero's hand with as much armour and as good a weapon as the level gives; the last level shines gold.
DressedHand AddHandLevel(SceneObject& parent, int level) {
    SceneObject& holder = parent.AddChild(fmt::format("Level {}", level));
    const templates::HandPuppet puppet =
        templates::AddHandPuppet(holder, models::Hero(SuperHeroType::Weblin), templates::Gesture::Shoot);
    // Levels beyond the last upgrade step keep the armour and weapon of that step, which also
    // keeps the indices below in range.
    const int step = std::min(level, models::UpgradeSteps);
    // Armour adds up while weapons replace each other. At step 2, armour 1 and 2 are switched on
    // but only weapon 2 is; at step 0 no armour is switched on.
    for (int i = 1; i <= step; ++i) puppet.armour[i]->SetActive(true);
    for (int i = 0; i <= models::UpgradeSteps; ++i) puppet.weapons[i]->SetActive(i == step);

    if (level == HandLevels - 1) {
        // The renderer holds a shared material, so the gold is mixed into a copy. Changing the
        // material in place would gild every other mesh that uses it.
        Material gold = *puppet.hand->materials[0];
        gold.color = Lerp(gold.color, palette::Gold, 0.7f);
        gold.emission = palette::Gold.WithAlpha(0.25f);
        puppet.hand->materials[0] = Share(std::move(gold));
        // The glow and the twinkles hang on the wrist so that they follow the hand's animation.
        // The result is dereferenced unchecked, so the puppet must have a descendant with exactly
        // this name.
        SceneObject& wrist = *puppet.root->FindDescendant("Wrist");
        kit::Glow(wrist, {.position = {0, 0.3f, 0.5f}, .color = palette::Gold.WithAlpha(0.55f), .size = 5});
        kit::Twinkles(wrist, {.position = {0, 0.3f, 0.5f}, .color = palette::Gold, .rate = 10, .scale = 2.5f});
    }
    return {holder, puppet.muzzle};
}

Hand& UpgradingHand() {
    return *Template("Upgrading Hand", [](SceneObject& root) {
                root.Add<PoolableObject>();
                SpiderHand& hand = root.Add<SpiderHand>();
                hand.SuperHeroType = SuperHeroType::Weblin;
                hand.DelayMultiplier = 0.5f;
                hand.DelayMultiplierAnimationPoint = 0.1f;
                // The levels go under a child of their own, apart from the fire point, which sits
                // directly under the root and so does not depend on what is done to the looks.
                hand._gameplayContainer = root.AddChild("Looks");

                HandUpgrader& upgrader = root.Add<HandUpgrader>();
                upgrader.hand = hand;
                Vec3 muzzle;
                for (int level = 0; level < HandLevels; ++level) {
                    const DressedHand dressed = AddHandLevel(*hand._gameplayContainer, level);
                    // The index in this list is the level, so the holders have to be added from
                    // level 0 upwards.
                    upgrader.hands.push_back(dressed.holder);
                    // One muzzle serves all the levels, so the shots start from the same place
                    // after an upgrade, however long the new weapon is.
                    if (level == 0) muzzle = dressed.muzzle;
                }
                // Only the height is capped: a muzzle at 0.3 would fire from 0.14, while one at
                // 0.1 stays where it is.
                hand._firePoint = root.AddChild("Fire Point", {muzzle.x, std::min(muzzle.y, HighestShot), muzzle.z});
                hand.followTarget = hand._firePoint->AddChild("Grip").SetLocalAngles({0, 90, 0});
                hand._bullet = templates::HeroBullet(SuperHeroType::Weblin);
            }).Get<Hand>();
}

// The gates

struct GateParts {
    SceneObject& front;
    MeshRenderer& frame;
    MeshRenderer& pane;
};

constexpr float FaceZ = -0.06f;  ///< Of what is written on the pane.

// The trigger's width makes a row collider of RowColliderWidth touch the gate just when its centre
// is within half of PairWidth of the gate's centre: (PairWidth - RowColliderWidth) / 2 +
// RowColliderWidth / 2 = PairWidth / 2. Two gates standing PairWidth apart therefore never both
// touch the row. The row arrives from the negative z side, so whatever has to be read lies at a
// negative z, in front of the pane.
GateParts AddGateFrame(SceneObject& root, std::string header, Color color) {
    // Baked on the first call and shared by the gates after it, which differ only in their
    // materials and labels.
    static const MeshPtr frameMesh = kit::Bake(models::GateFrame()), paneMesh = kit::Bake(models::GatePane());
    SceneObject& front = root.AddChild("Front");
    MeshRenderer& frame =
        kit::Mesh(front, frameMesh, {.name = "Frame", .material = templates::GateFrameMaterial(color)});
    MeshRenderer& pane = kit::Mesh(
        front, paneMesh, {.name = "Pane", .position = {0, 0, 0.03f}, .material = templates::GatePaneMaterial(color)});
    kit::WorldLabel(front, std::move(header),
                    {.position = {0, GatePaneHeight + GateHeaderHeight / 2, -0.13f},
                     .size = 0.38f,
                     .box = {GatePaneWidth, GateHeaderHeight}});
    // Narrower than the frame, so that the row is in one gate of a pair or in neither.
    kit::Trigger(root, {.size = {PairWidth - RowColliderWidth, GateHeight, 0.2f},
                        .center = {0, GateHeight / 2, 0},
                        .layer = Layers::Gate});
    return {front, frame, pane};
}

/// A strand of web over the header, which takes the scene's web colour.
void AddWebStrand(SceneObject& front) {
    SceneObject& strand = front.AddChild("Web Strand", Vec3(0, GateHeight + 0.05f, -0.16f));
    LineRenderer& line = strand.Add<LineRenderer>();
    // Nine points from edge to edge along a parabola that sags in the middle: the ends stay at 0,
    // the points at i = 2 and i = 6 hang 0.09 down and the one at i = 4 hangs 0.12.
    for (int i = 0; i <= 8; ++i) {
        const float x = -GatePaneWidth / 2 + GatePaneWidth * float(i) / 8;
        line.points.push_back({x, -0.12f * (1 - std::pow(2 * float(i) / 8 - 1, 2.0f)), 0});
    }
    // The points are relative to the strand, so they move with the gate wherever its copy is
    // placed.
    line.worldSpace = false;
    line.width = 0.05f;
    strand.Add<ChangeMaterialColor>()._lineRenderer = line;
}

/// Passing a counting gate leaves the row two hands at most, one more than it starts with.
constexpr int MostHandsGiven = 1;

// The value is part of the template's name, so that gates of different counts do not share one
// template. A value of -1 gives a red gate that reads "-1".
SceneObject& CountingGate(int value) {
    return Template(fmt::format("Hand Gate {}", value), [value](SceneObject& root) {
        // Zero counts as green and reads "+0". The frame's colour, the flag on the gate and the
        // sign in the text all come from this one test, so they agree at the start.
        const bool green = value >= 0;
        const GateParts parts = AddGateFrame(root, "HANDS", green ? palette::Good : palette::Bad);
        HandGateCPI& gate = root.Add<HandGateCPI>();
        gate._borderMeshRenderer = {parts.frame};
        gate._glassMeshRenderer = parts.pane;
        gate._gateCount = float(value);
        gate._isGateGreen = green;
        gate._mostCount = MostHandsGiven;
        // The sign is written apart from the absolute value, because formatting the number alone
        // would leave out the plus.
        gate._gateCountText =
            kit::WorldLabel(parts.front, fmt::format("{}{}", green ? "+" : "-", std::abs(value)),
                            {.position = {0, 1.05f, FaceZ}, .size = 1.15f, .box = {GatePaneWidth - 0.15f, 1.7f}});
        kit::WorldLabel(parts.front, "✋✋", {.position = {0, 0.33f, FaceZ}, .size = 0.4f, .box = {1.5f, 0.6f}});
        AddWebStrand(parts.front);
    });
}

// The level has to lie between 0 and HandLevels - 1, or none of the hands in the pane is switched
// on. Hits and level are both in the name, since gates of one level may ask for different numbers
// of hits.
SceneObject& UpgradeGate(int hits, int level) {
    return Template(fmt::format("Upgrade Gate {} {}", hits, level), [hits, level](SceneObject& root) {
        const GateParts parts = AddGateFrame(root, fmt::format("LEVEL {}", level), palette::Gem);
        HandUpgradeGateCPI& gate = root.Add<HandUpgradeGateCPI>();
        gate._gateCount = float(hits);
        gate.gateModelIndex = level;
        // Over the header, where the hand that stands in the pane cannot hide it.
        gate._gateCountText =
            kit::WorldLabel(parts.front, fmt::format("{}", hits),
                            {.position = {0, GateHeight + 0.42f, -0.13f}, .size = 0.8f, .box = {GatePaneWidth, 0.8f}});
        // Each model stands up in a view of its own, which flies to the row.
        for (int each = 0; each < HandLevels; ++each) {
            // Views of all levels stand in the same place, slightly in front of the pane, and only
            // the one that matches the gate's level is visible.
            SceneObject& view = parts.front.AddChild(fmt::format("View {}", each), Vec3(0.1f, 0.7f, -0.3f));
            view.SetLocalAngles({-70, 180, 0}).SetLocalScale(2.6f);
            const DressedHand dressed = AddHandLevel(view, each);
            dressed.holder->SetActive(each == level);
            ColorSetter& layer = dressed.holder->GetInChildren<SkinnedMeshRenderer>()->Object().Add<ColorSetter>();
            layer.colorables = {{}};
            // Hands and shine materials are added once per pass, so that one index finds the hand
            // and the glow of the same level.
            gate.hands.push_back(dressed.holder);
            // A copy again, since the emission differs from level to level and the vivid material
            // is shared.
            Material shine = *kit::Vivid();
            shine.emission = LevelColors[each].WithAlpha(0.8f);
            gate._shineMaterials.push_back(Share(std::move(shine)));
        }
    });
}

// The brute

AnimationClip Stomp() {
    // The thighs swing by opposite angles, so one leg goes forward as the other goes back. The
    // right arm is given a fixed pose instead of a swing, which keeps the club raised through the
    // walk.
    return AnimationClip::Loop(0.9f)
        .Swing("ThighL", {32, 0, 0})
        .Swing("ThighR", {-32, 0, 0})
        .Swing("ArmL", {-25, 0, 0})
        .Turn("ArmR", {-60, 0, 10})
        .Swing("Hips", {0, 8, 4})
        .Bob("Hips", {0, 0.03f, 0}, 0, 2);
}

AnimationClip Smash() {
    // Key times are fractions of the 0.7 second loop: the club is drawn back until 0.4, or 0.28
    // seconds, and comes down by 0.55, about 0.1 seconds later. The first and last keys are equal,
    // so the loop closes without a jump.
    return AnimationClip::Loop(0.7f)
        .Turn("Hips", {{0, {}}, {0.4f, {-10, 20, 0}}, {0.55f, {22, -15, 0}}, {1, {}}})
        .Turn("ArmR", {{0, {-40, 0, 0}}, {0.4f, {-170, 0, 15}}, {0.55f, {-30, 0, 0}}, {1, {-40, 0, 0}}})
        .Turn("ArmL", {-20, 0, -30})
        .Turn("ThighL", {-25, 0, 0})
        .Turn("ThighR", {15, 0, 0});
}

SceneObject& Brute() {
    return Template("Brute", [](SceneObject& root) {
        constexpr float Size = 2.3f;
        // Only the figure is scaled. The trigger, the health bar and the effects hang on the root
        // and are measured in unscaled units, so a change of Size means adjusting them by hand.
        SceneObject& view = root.AddChild("Figure").SetLocalScale(Size);
        const List<Ref<SceneObject>> bones = templates::AddBanditBones(view);
        const models::BanditLook look{.skin = Color::Hex(0x8FD14F),
                                      .hat = Color::Hex(0x6A3FC8),
                                      .shirt = Color::Hex(0xFF4D5A),
                                      .stripes = palette::Gold,
                                      .trousers = Color::Hex(0x3A3D5C),
                                      .headgear = models::Headgear::Horns};
        // Body and club are joined into one mesh on the same bones, so the club moves with the
        // skeleton and needs no object of its own.
        kit::Skinned(view, models::Bandit(look) + models::Club().Scale(1.4f), bones, {}, {.name = "Body"});
        Animator& animator = view.Add<Animator>();
        animator.graph = Animations({{"Walk", Stomp()}, {.name = "Attack", .clip = Smash(), .fade = 0.08f}});
        kit::BlobShadow(root, 0.9f);

        MeleeEnemy& enemy = root.Add<MeleeEnemy>();
        enemy._animator = animator;
        AutoMover& mover = root.Add<AutoMover>();
        mover.Direction = axis::Back;
        // Towards the row, which runs the other way at 5, so the two close at 20 while both are
        // moving.
        mover.Speed = 15;
        enemy._autoMover = mover;
        // At 1.4 wide, the triggers of brutes placed 1.3 apart overlap by 0.1, which leaves no gap
        // in the rank. Keep the width above BruteSpacing.
        kit::Trigger(root, {.size = {1.4f, 2.4f, 1}, .center = {0, 1.2f, 0}, .layer = Layers::DefaultCollision});

        constexpr Vec2 BarSize{150, 26};
        // The canvas scale turns 150 by 26 units into a bar about 1.2 wide and 0.2 high, hung
        // above the trigger's top at 2.4.
        SceneObject& bar = kit::WorldCanvas(root, "Health Bar", {0, 2.9f, 0}, BarSize, 0.008f);
        Slider& health = kit::ProgressBar(bar, "Health", {.size = BarSize}, palette::Bad).slider;
        health.SetValue(1);
        enemy._health = health;
        // The bar is full but hidden at first; the enemy keeps the slider, through which its
        // parent can be reached.
        SetActive(health.Object().Parent(), false);

        // Built inactive so that the burst does not play as soon as a brute is placed.
        SceneObject& hit = root.AddChild("Hit").SetActive(false);
        kit::Stars(hit, {.position = {0, 1, 0}, .count = 8, .scale = 2});
        kit::Puff(hit, {.position = {0, 0.8f, 0}, .color = palette::White, .scale = 2});
        enemy._hitParticle = hit;
    });
}

// The fever's shot

Projectile& FeverShot() {
    return *Template("Fever Shot", [](SceneObject& root) {
                root.Add<PoolableObject>();
                Projectile& shot = root.Add<Projectile>();
                shot._offset = {1.2f, 3.5f, 14};

                // Body, trail, muzzle flash and impact are siblings under the root, so each can be
                // switched without affecting the others. The flash and the impact start inactive,
                // so that neither shows before its moment.
                SceneObject& body = root.AddChild("Body");
                kit::Mesh(body, kit::Sphere(0.16f, 10).Paint(palette::Gem.Lighter(0.55f)).Glowing(0.8f),
                          {.castShadows = false});
                kit::Glow(body, {.color = palette::Gem.WithAlpha(0.6f), .size = 0.7f});
                shot._projectile = body;

                SceneObject& trail = root.AddChild("Trail");
                kit::Trail(trail, {.color = palette::Gem.Lighter(0.3f), .width = 0.12f, .seconds = 0.3f});
                shot._trail = trail;

                SceneObject& muzzle = root.AddChild("Muzzle").SetActive(false);
                kit::Puff(muzzle, {.color = palette::Gem.Lighter(0.4f), .count = 5, .scale = 0.6f});
                shot._muzzleParticle = muzzle;

                SceneObject& impact = root.AddChild("Impact").SetActive(false);
                kit::Ring(impact, {.position = {0, 0.2f, 0}, .color = palette::Gem, .scale = 3});
                kit::Stars(impact, {.position = {0, 0.5f, 0}, .count = 8, .scale = 1.6f});
                kit::Puff(impact, {.position = {0, 0.3f, 0}, .color = palette::White, .count = 6, .scale = 1.4f});
                shot._impactParticle = impact;
            }).Get<Projectile>();
}

// The road

GameManager::RoadData DarkRoad() {
    constexpr float KerbWidth = 0.3f, KerbHeight = 0.22f, Skirt = 0.8f;
    // Each call copies the shared matte material, so that colouring the road leaves other matte
    // things alone.
    const auto material = [](Color color) {
        Material plain = *kit::Matte();
        plain.color = color;
        return Share(std::move(plain));
    };
    const MaterialPtr darkTop = material(Color::Hex(0x2E3470)), lightTop = material(Color::Hex(0xC9D3F2));
    const MaterialPtr darkBorder = material(palette::Action), lightBorder = material(palette::Bad);

    // The builder captures the materials and sizes by reference, so it has to run before this
    // function returns.
    SceneObject& piece = Template("Marketing Road", [&](SceneObject& root) {
        RoadTheme& theme = root.Add<RoadTheme>();
        theme.DarkTopMaterial = darkTop;
        theme.LightTopMaterial = lightTop;
        theme.DarkBorderMaterial = darkBorder;
        theme.LightBorderMaterial = lightBorder;
        // The slab is 0.2 thick and lowered by half of that, which puts the road's surface at
        // height 0. Its white paint lets the material's colour through unchanged. The meshes start
        // in the light materials, and the theme holds both sets along with the meshes to paint.
        theme.RoadTop =
            kit::Mesh(root, kit::Box({RoadWidth, 0.2f, PieceLength}).Move(0, -0.1f, 0).Paint(palette::White),
                      {.name = "Top", .material = lightTop, .castShadows = false});
        // Dashes that stream past, so that the speed shows.
        const kit::Shape dash = kit::Box({0.12f, 0.02f, 1.6f}).Paint(Color::Hex(0xE8ECFF));
        // Eight dashes spread evenly over the piece. The 1.25 is half the gap between their
        // centres on a piece 20 long, so the rhythm carries on across the joint; another
        // PieceLength needs another offset.
        const kit::Shape dashes = dash.Move(0, 0.01f, -PieceLength / 2 + 1.25f).Row(8, {0, 0, PieceLength / 8});
        kit::Mesh(root, dashes.Move(-LaneX / 2, 0, 0) + dashes.Move(LaneX / 2, 0, 0),
                  {.name = "Dashes", .material = kit::Matte(), .castShadows = false});
        // Kerbs in blocks of two shades, which the border material tints.
        const kit::Shape block = kit::Box({KerbWidth, KerbHeight, 1}, 0.05f);
        // Ten white and ten darker blocks, each 1 long, alternate from one end and cover exactly
        // 20, so the counts have to change together with PieceLength.
        const kit::Shape kerb = (block.Paint(palette::White).Row(10, {0, 0, 2}) +
                                 block.Paint(Color::Hex(0xB8BCD8)).Move(0, 0, 1).Row(10, {0, 0, 2}))
                                    .Move(0, KerbHeight / 2, -PieceLength / 2 + 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            // Moving the kerb in by half its width sets its outer face flush with the edge of the
            // road.
            theme.RoadBorders.push_back(kit::Mesh(root, kerb.Move(side * (RoadHalfWidth - KerbWidth / 2), 0, 0),
                                                  {.name = "Kerb", .material = lightBorder, .castShadows = false}));
        }
        kit::Mesh(root,
                  kit::Box({RoadWidth + 0.2f, Skirt, PieceLength}).Move(0, -0.2f - Skirt / 2, 0).Paint(palette::Ink),
                  {.name = "Skirt", .material = kit::Matte(), .castShadows = false});
        // The collider is thicker than the visible slab, but its top is at height 0 as well, so
        // things rest on the surface that is seen.
        kit::Solid(root, {.size = {RoadWidth, 1, PieceLength}, .center = {0, -0.5f, 0}, .layer = Layers::Road});
        root.Add<PoolableObject>();
    });
    return {.Road = piece, .Material = darkTop};
}

// It has no mesh and no trigger, so it takes a place in the level's list of obstacles without
// being seen or hit.
SceneObject& CourseMarker() {
    return Template("Course Marker", [](SceneObject& root) { root.Add<PoolableObject>(); });
}

}  // namespace scenes::adgates
