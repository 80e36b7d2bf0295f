// The things on the road that blow up: kegs and trucks.

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/obstacles/RoadProps.h"
#include "content/models/obstacles/Truck.h"
#include "content/templates/Fleeting.h"
#include "content/templates/obstacles/Obstacles.h"
#include "content/templates/targets/Humans.h"
#include "game/runner/obstacles/HitFeedback.h"
#include "game/runner/obstacles/Tnt.h"
#include "game/runner/obstacles/Truck.h"
#include "game/runner/targets/Human.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

/// Goes off when it is switched on, and is over in a second. The ring on the road spreads to `radius`.
SceneObject& AddExplosion(SceneObject& parent, Vec3 position, float radius, const kit::Shape& scrap) {
    constexpr Vec3 Middle{0, 0.6f, 0};
    // Switched off before the effects are added, so that they wait for the explosion to be
    // switched on.
    SceneObject& root = parent.AddChild("Explosion", position).SetActive(false);
    kit::Flash(root, {.position = Middle, .color = Color::Hex(0xFFF2A0), .scale = 4.5f});
    ParticleSettings& fireball = kit::Fire(root, {.position = Middle, .count = 18, .scale = 2.2f}).settings;
    fireball.size = {0.45f, 0.75f};
    fireball.speed = {1.5f, 4};
    fireball.lifetime = {0.4f, 0.7f};
    // The heavy drag stops the fireball soon after it bursts out, and the negative gravity lets it
    // drift upwards.
    fireball.drag = 6;
    fireball.gravity = -2;
    kit::Smoke(root, {.position = Middle, .count = 6, .scale = 1.8f}).settings.lifetime = {0.7f, 0.95f};
    kit::Sparks(root, {.position = Middle, .count = 18, .scale = 2.2f});
    kit::Debris(root, scrap, {.position = Middle, .count = 6, .scale = 1.9f});
    ParticleSettings& wave = kit::Ring(root, {.position = {0, 0.08f, 0}, .color = palette::Gold}).settings;
    wave.look = ParticleLook::Flat;
    // The size is a diameter: a radius of 3.8 needs a ring of 7.6.
    wave.size = 2 * radius;
    wave.lifetime = 0.45f;
    return root;
}

// A short flash with sparks for a single hit, apart from the explosion that ends the truck.
SceneObject& TruckHit() {
    return Fleeting("Truck Hit", 0.6f, [](SceneObject& root) {
        kit::Flash(root, {.color = palette::White});
        kit::Sparks(root, {.scale = 1.2f});
    });
}

SceneObject& AddTruckView(Truck& truck, Color paint) {
    // Static, so that both axles of each truck, whatever its paint, share one baked mesh.
    static const MeshPtr axle = kit::Bake(TruckAxle());
    SceneObject& view = truck.Object().AddChild("View");
    SceneObject& body = kit::Mesh(view, TruckBody(paint), {.name = "Body", .material = kit::Glossy()}).Object();
    kit::Animate(body, AnimationClip::Loop(0.5f).Bob("", {0, 0.015f, 0}));
    // The axles sit one wheel radius up, which puts the wheels on the road.
    for (const float z : {-TruckAxleZ, TruckAxleZ}) {
        kit::Spin(kit::Mesh(view, axle, {.position = {0, TruckWheelRadius, z}, .castShadows = false}).Object(),
                  axis::Right, 1.2f);
    }
    for (const float x : {-TruckWidth / 2, TruckWidth / 2})
        kit::Smoke(view, {.position = {x, 1.72f, 0.1f}, .color = palette::White, .rate = 3, .scale = 0.4f});
    // A child of the body, so that it bobs along. It stands 0.09 behind the truck's back end,
    // clear of the paintwork, where the row that follows can read it.
    truck._healthText = kit::WorldLabel(body, "", {.position = {0, 0.67f, -TruckLength / 2 - 0.09f}, .size = 0.56f});
    return view;
}

// The wreck and its lasting fire hang under the explosion's root, so switching that on shows them
// together with the blast.
SceneObject& AddWreck(SceneObject& root) {
    SceneObject& wreck = AddExplosion(root, {}, 2.2f, TruckWheel().Scale(1.4f));
    kit::Mesh(wreck, TruckWreck());
    kit::Fire(wreck, {.position = {0, 0.9f, 0.65f}, .rate = 10, .scale = 1.4f});
    return wreck;
}

SceneObject& GetawayTruck(std::string_view name, Color paint, float health) {
    return Template(name, [&](SceneObject& root) {
        HitFeedback& feedback = root.Add<HitFeedback>();
        Truck& truck = root.Add<Truck>();
        truck._truckPoolable = root.Add<PoolableObject>();
        truck._collider = kit::Trigger(
            root, {.size = {TruckWidth, 1.2f, TruckLength}, .center = {0, 0.6f, 0}, .layer = Layers::DefaultCollision});
        // The view is both what the truck holds as its looks and what the feedback pulses. The
        // wreck and the thieves hang on the root beside it, and so are not part of it.
        truck._truckView = feedback.pulsed = AddTruckView(truck, paint);
        truck.BlastParticle = AddWreck(root);
        truck._hitParticle = TruckHit().Get<PoolableObject>();
        truck.Health = health;
        truck.randomMovement = true;

        // It only crawls: it sets off as soon as it is placed, and must not reach the next item before the row is
        // there.
        truck._autoMover = root.Add<AutoMover>();
        truck._autoMover->Speed = 3;
        truck._autoMover->Direction = axis::Forward;

        for (const float x : {-0.34f, 0.34f}) {
            // They face backwards, each turned slightly: the one at x -0.34 stands at 188.5
            // degrees, the other at 171.5. Being copies under the root, they move with the truck.
            SceneObject& thief = TruckThief().Copy({x, TruckBedY + 0.08f, -0.72f}, Euler(0, 180 - 25 * x, 0), root);
            // The truck takes their hits, and bounces the row once for all of them.
            truck.insideHumans.push_back(thief.SetLayer(Layers::Scenery).Get<Human>());
        }
    });
}

}  // namespace

// The two trucks differ only in name, paint and health; this one has half the health of the
// armoured one.
SceneObject& ThiefTruck() {
    return GetawayTruck("Thief Truck", palette::Bad, 4);
}

SceneObject& ArmouredTruck() {
    return GetawayTruck("Armoured Truck", Color::Hex(0x7A4FD8), 8);
}

// The keg stands ahead of its root by `TntAhead`. Trigger, blast, explosion and model all use
// `Stand`, so that they stay together if it changes.
SceneObject& TntKeg() {
    return Template("TNT Keg", [](SceneObject& root) {
        constexpr Vec3 Stand{0, 0, TntAhead};
        constexpr float Size = 1.2f;
        Tnt& tnt = root.Add<Tnt>();
        tnt.tntPoolable = root.Add<PoolableObject>();
        // The one range sets both the reach of the blast trigger and the ring drawn on the road,
        // so what the player sees matches what is hit.
        tnt._range = 3.8f;
        // Sized to the keg after scaling, and raised by half its height so that the box rests on
        // the road.
        tnt._collider = kit::Trigger(root, {.size = Size * Vec3(2 * KegRadius, KegHeight, 2 * KegRadius),
                                            .center = Stand + Vec3(0, Size * KegHeight / 2, 0),
                                            .layer = Layers::DefaultCollision});
        // On an object of its own that starts switched off, and on another layer than the keg's
        // trigger, so that being touched and blasting others stay apart.
        tnt._blastCollider = kit::RoundTrigger(root.AddChild("Blast", Stand).SetActive(false),
                                               {.radius = tnt._range, .layer = Layers::TNT});
        tnt.BlastParticle = AddExplosion(root, Stand, tnt._range, kit::Box({0.35f, 1.2f, 0.12f}).Paint(palette::Bad));

        // The scale is on the keg's object, so the label, sparks and glow below are placed in
        // unscaled measures and grow with it.
        SceneObject& keg = kit::Mesh(root, PowderKeg(), {.name = "Keg", .position = Stand, .scale = Size}).Object();
        kit::WorldLabel(keg, "TNT",
                        {.position = {0, KegHeight / 2, -KegRadius - 0.04f}, .size = 0.42f, .color = palette::Gold});
        kit::Sparks(keg, {.position = KegFuseTip, .rate = 30, .scale = 0.45f});
        kit::Glow(keg, {.position = KegFuseTip, .color = palette::Action, .size = 0.6f});
        // Halfway through each loop the keg is 5% wider and 4% lower, as if about to burst. Label
        // and fuse are its children and swell along.
        tnt._tntView =
            kit::Animate(keg, AnimationClip::Loop(0.6f).Scale("", {{0, Vec3(1)}, {0.5f, {1.05f, 0.96f, 1.05f}}}));
    });
}

}  // namespace templates
