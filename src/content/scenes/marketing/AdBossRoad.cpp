/*
 * Builds the road of the boss scene: the pick-up at its start, the gates along it, and the hand
 * whose gear those gates step up and down. `BossRoad` lists the items in running order and wraps
 * each gate template as a centred obstacle. `DressBossHand` adds four gear models to a Weblin
 * hand, all hidden at first, together with a trigger and body of their own that meet the gates.
 * The order of the gates and the order of the models depend on each other, since the gear arrives
 * with the hero gate and changes with the gates after it.
 */
#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/heroes/HandRig.h"
#include "content/scenes/marketing/AdBoss.h"
#include "content/templates/Heroes.h"
#include "content/templates/RoadItems.h"
#include "content/templates/heroes/HeroBullets.h"
#include "content/templates/targets/Gates.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/FastHandSwitchCpi.h"
#include "game/marketing/GateCPI.h"
#include "game/marketing/HeroArmyGateCpi.h"
#include "game/marketing/SpiderBossHand.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"

using namespace engine;

namespace scenes {
namespace {

using kit::Shape;

constexpr float GateWidth = measures::PairWidth * 1.5f, GateHeight = measures::GateHeight;
// The eleven items of `BossRoad` ask for 11 * 17 = 187 units in all, so widening the gap or adding
// items also calls for a look at the number of road pieces in `BuildAdBoss`.
constexpr float ItemGap = 17;  ///< Road from one item to the next: more than a second of running.

// The gear of the boss hand's models, on its forearm (in palm widths, fingers along z), from a plain band to a
// bracer with two rockets.
constexpr float GearZ = -0.75f, ForearmRadius = 0.45f;

// Fingers point along +z, so the second, darker ring at -0.75 - 0.3 = -1.05 lies farther up the
// arm, behind the first.
Shape Band(Color color) {
    return models::Band(GearZ, ForearmRadius + 0.04f, 0.1f).Paint(color) +
           models::Band(GearZ - 0.3f, ForearmRadius + 0.05f, 0.08f).Paint(color.Darker(0.15f));
}

Shape Studs() {
    return models::Bracelet(kit::Spike({}, {0, 0.22f, 0}, 0.08f).Paint(palette::White), 6, GearZ, ForearmRadius + 0.1f);
}

Shape Launcher(Color color) {
    // The box is 0.28 high and its centre is raised by half of that, 0.14, so its underside just
    // touches the forearm's surface. The barrel lies along z and sticks out in front of the box.
    return kit::Box({0.5f, 0.28f, 0.7f}, 0.1f).Paint(color).Move(0, ForearmRadius + 0.14f, GearZ) +
           kit::Cylinder(0.1f, 0.3f, 0.02f, 10)
               .Turn(90, 0, 0)
               .Paint(palette::Ink)
               .Move(0, ForearmRadius + 0.16f, GearZ + 0.45f) +
           kit::Gem(0.12f, 0.1f).Paint(palette::Gem).Glowing(0.6f).Move(0, ForearmRadius + 0.3f, GearZ - 0.1f);
}

Shape Rocket() {
    // Modelled about its own middle with the nose toward +z, the way the hand fires.
    // `DressBossHand` relies on this when it puts the flame behind it and the shooting point
    // ahead.
    return kit::Capsule(0.13f, 0.75f, 10).Turn(90, 0, 0).Paint(palette::Bad) +
           kit::Cone(0.135f, 0.22f, 10).Turn(90, 0, 0).Paint(palette::White).Move(0, 0, 0.36f) +
           kit::Cone(0.16f, 0.16f, 6).Turn(-90, 0, 0).Paint(palette::Gold).Move(0, 0, -0.4f);
}

/// Puts a boss scene's gear on a Weblin hand: four models, weakest first, the last with two rockets on its sides.
void DressBossHand(SceneObject& root) {
    // The hand must already be on the object when this runs, as it is read without a check. A
    // missing `Arm` is allowed for: the gear then hangs on the root.
    Hand& hand = *root.Get<Hand>();
    const Ref<SceneObject> arm = root.FindDescendant("Arm");
    SceneObject& gear = (arm ? *arm : root).AddChild("Boss Gear");
    // Its contacts are its own, not the runner's, and it reaches past the runner's trigger, which would take the gate
    // away from under it.
    kit::Body(gear, {.kinematic = true});
    // The box runs from 3 to 5 ahead of the gear. It is on the player's layer because gates have
    // to take it for the row.
    kit::Trigger(gear, {.size = {1.5f, 4, 2}, .center = {0, 0, 4}, .layer = Layers::Player});
    SpiderBossHand& boss = gear.Add<SpiderBossHand>();

    // Weakest first, as `hands` is filled in this order and the last entry is the one that gets
    // the rockets below. A new look belongs in its place by strength, not simply at the end.
    const Shape looks[] = {Band(palette::Good), Band(palette::Sky) + Studs(),
                           Band(palette::Gold) + Launcher(palette::Panel),
                           Band(palette::Bad) + Studs() + Launcher(palette::Ink)};
    for (const Shape& model : looks) {
        SceneObject& look = gear.AddChild("Model").SetActive(false);
        kit::Mesh(look, model, {.material = kit::Vivid()});
        // `hands` and `handAnims` grow in step, so an index is good for both. All four looks
        // belong to one hand and so share its animator.
        boss.hands.push_back(look);
        boss.handAnims.push_back(hand.Animator);
    }
    boss.rocketBullet = templates::HeroBullet(SuperHeroType::Ferrox).Object();
    // Must follow the loop above, because it takes the last model that the loop has added.
    SceneObject& armed = *boss.hands.back();
    for (const float side : {-1.0f, 1.0f}) {
        // Each mount is 0.45 + 0.2 = 0.65 to the side of the forearm. The left rocket goes with
        // `rocketShootPoint1` and the right one with `rocketShootPoint2`, each point 0.5 ahead of
        // its rocket's middle, at the nose.
        const Vec3 mount(side * (ForearmRadius + 0.2f), 0.15f, GearZ);
        SceneObject& rocket = armed.AddChild("Rocket", mount);
        kit::Mesh(rocket, Rocket(), {.material = kit::Vivid()});
        kit::Fire(rocket, {.position = {0, 0, -0.5f}, .rate = 20, .scale = 0.2f});
        boss.rocketsToClose.push_back(rocket);
        SceneObject& point = armed.AddChild("Rocket Point", mount + Vec3(0, 0, 0.5f));
        boss.rocketBullet->Copy(point).SetLocalPosition({}).SetActive(false);
        (side < 0 ? boss.rocketShootPoint1 : boss.rocketShootPoint2) = point;
    }
    boss.plusGateParticle = kit::Stars(gear, {.color = palette::Good, .scale = 0.25f});
    boss.minusGateParticle = kit::Puff(gear, {.color = palette::Bad, .scale = 0.2f});
}

/// A framed pane in the gates' style, with room for a word and a picture.
SceneObject& Pane(SceneObject& root, Color tint, std::string_view header) {
    root.Add<PoolableObject>();
    // The root is at road level, so the box is raised by half its height to stand on the road.
    kit::Trigger(root,
                 {.size = {GateWidth, GateHeight, 0.4f}, .center = {0, GateHeight / 2, 0}, .layer = Layers::Gate});
    kit::Mesh(root, kit::Box({GateWidth, GateHeight, 0.1f}, 0.04f).Move(0, GateHeight / 2, 0),
              {.name = "Pane", .material = templates::GatePaneMaterial(tint), .castShadows = false});
    const Shape post = kit::Box({0.2f, GateHeight + 0.2f, 0.26f}, 0.08f).Move(GateWidth / 2, GateHeight / 2, 0);
    kit::Mesh(root, post.Pair() + kit::Box({GateWidth + 0.4f, 0.45f, 0.3f}, 0.12f).Move(0, GateHeight + 0.1f, 0),
              {.name = "Frame", .material = templates::GateFrameMaterial(tint)});
    kit::WorldLabel(root, std::string(header), {.position = {0, GateHeight + 0.1f, -0.17f}, .size = 0.3f});
    // The runner comes from -z, so words and pictures sit on that side. The face is at -0.12,
    // clear of the pane's front at -0.05; the header's label is at -0.17, just before the beam's
    // front at -0.15.
    return kit::WorldCanvas(root, "Face", {0, GateHeight / 2, -0.12f}, {300, 300});
}

SceneObject& HeroSwitchGate(GateCPI::BuffType buff, SuperHeroType hero) {
    const bool up = buff == GateCPI::BuffType::Increase;
    return Template(fmt::format("Hero Gate {} {}", up ? "Up" : "Down", NameOf(hero)), [=](SceneObject& root) {
        // Heroes numbered up to 10 are shown by their picture; those above it get an arrow and a
        // word for the direction instead.
        const bool named = int(hero) <= 10;
        SceneObject& face = Pane(root, up ? palette::Good : palette::Bad,
                                 named ? "NEW HERO"
                                 : up  ? "POWER UP"
                                       : "POWER DOWN");
        GateCPI& gate = root.Add<GateCPI>();
        // Converted by number, so `GateEnumType` and `SuperHeroType` have to number the heroes
        // alike.
        gate.gateEnumType = GateEnumType(int(hero));
        gate.buffType = buff;
        if (named) {
            // Twelve entries, so that an index of 11 is valid too: `std::min` gives it the icon of
            // hero 10 again.
            for (int i = 0; i <= 11; ++i) gate.icon.push_back(templates::HeroIcon(SuperHeroType(std::min(i, 10))));
            gate.iconHolder = kit::Picture(face, "Icon", {kit::Center, {0, 10}, {230, 230}});
        }
        if (!named) kit::Icon(face, up ? "⏫" : "⏬", {kit::Center, {0, 0}, {200, 200}});
        // `Pane` and `Frame` are the mesh names given in `Pane()`. Both lookups are used at once,
        // so the names must stay the same in both places.
        const Ref<MeshRenderer> pane = root.FindDescendant("Pane")->Get<MeshRenderer>();
        gate.gateColorHolder.push_back(root.FindDescendant("Frame")->Get<MeshRenderer>());
        gate.insideMesh = pane;
        // Both looks are supplied, whichever one the gate starts with, so that it can change
        // colour when its direction changes.
        gate.gatePositiveMaterial = templates::GateFrameMaterial(palette::Good);
        gate.gateNegativeMaterial = templates::GateFrameMaterial(palette::Bad);
        gate.gateInsidePositive = templates::GatePaneMaterial(palette::Good);
        gate.gateInsideNegative = templates::GatePaneMaterial(palette::Bad);
    });
}

SceneObject& CutGate() {
    return Template("Cut Gate", [](SceneObject& root) {
        SceneObject& face = Pane(root, palette::Bad, "CUT");
        kit::Title(face, "x1", {kit::Center, {0, 0}, {280, 200}}, 150);
        root.Add<HeroArmyGateCpi>();
    });
}

Obstacle Item(SceneObject& look) {
    // The obstacle names no gate type, as the gate's own component on the prefab carries it.
    return {.LevelItem = std::make_shared<LevelItem>(LevelItem{.prefabs = {look}}),
            .ObstaclePlacement = ObstaclePlacement::Center,
            .zSpace = ItemGap};
}

Obstacle StatGate(int value) {
    Obstacle gate{.LevelItem = templates::RoadItem("StatGate"),
                  .GateEnumType = GateEnumType::Damage,
                  .ObstaclePlacement = ObstaclePlacement::Center,
                  .zSpace = ItemGap};
    // The range always runs upward, for negative values too: 5 gives 5 to 6, and -4 gives -4 to
    // -3.
    gate.CenterValueMin = value;
    gate.CenterValueMax = value + 1;
    return gate;
}

}  // namespace

void BuildPickUp(SceneObject& root) {
    // As wide as the road, so the row cannot steer past it.
    kit::Trigger(root, {.size = {measures::RoadWidth, 2, 1}, .center = {0, 1, 0}, .layer = Layers::DefaultCollision});
    kit::Mesh(root, kit::Disc(1.6f, palette::Good.WithAlpha(0.8f), palette::Good.WithAlpha(0)).Move(0, 0.03f, 0),
              {.material = kit::Sheer(), .castShadows = false});
    // Turned by 90 degrees to lie flat on the road, and 0.02 above the disc, so that the two do
    // not flicker through each other.
    kit::WorldLabel(root, "GRAB!", {.position = {0, 0.05f, 0}, .size = 0.85f}).Object().SetLocalAngles({90, 0, 0});
    FastHandSwitchCpi& pickUp = root.Add<FastHandSwitchCpi>();
    pickUp.triggerView = root.AddChild("Trigger View");
    kit::Twinkles(*pickUp.triggerView, {.color = palette::Gold, .rate = 6});
}

Hand& BossHand() {
    return templates::HeroHand(SuperHeroType::Weblin, "Boss Weblin", DressBossHand);
}

List<Obstacle> BossRoad() {
    using enum GateCPI::BuffType;
    // Stands before the Weblin gate in the list below, while the row has no gear yet that this
    // gate could step down. Keep it there when reordering the road.
    Obstacle addHand{.LevelItem = templates::RoadItem("AddHandGate"),
                     .GateEnumType = GateEnumType::AddWeapon,
                     .ObstaclePlacement = ObstaclePlacement::Center,
                     .zSpace = ItemGap};
    // The row starts as the bad view: up to the good one, down again, up, a second hand, and up to the first hero.
    // The gear comes with the first hero; it takes the hero gate, and every gate after it, as a step up, but an
    // add-hand gate that has been shot open as a step down, which from its weakest model would end the run.
    return {Item(HeroSwitchGate(Increase, SuperHeroType::BruntGoodView)),
            Item(HeroSwitchGate(Decrase, SuperHeroType::BruntBadView)),
            Item(HeroSwitchGate(Increase, SuperHeroType::BruntGoodView)),
            addHand,
            Item(HeroSwitchGate(Increase, SuperHeroType::Weblin)),
            StatGate(5),
            StatGate(8),
            Item(CutGate()),
            StatGate(-4),
            StatGate(10),
            StatGate(15)};
}

}  // namespace scenes
