/*
 * Builds the gear that is hung on an existing human: a body that can be cut, a gun with its shot,
 * and a scooter. The public functions add a component to the object they are given or to a new
 * child, fill in its references and return the result, so that the caller can adjust or link it.
 * The blade's streak and the shot are short-lived templates made with Fleeting, and the human
 * holds references to them, not children.
 */
#include "content/templates/targets/HumanGear.h"

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/models/targets/Bandit.h"
#include "content/templates/Fleeting.h"
#include "content/templates/RowEffects.h"
#include "game/runner/Layers.h"
#include "game/runner/obstacles/MotorThief.h"
#include "game/runner/obstacles/ThiefGun.h"
#include "game/slicing/SlicePlane.h"
#include "game/slicing/SliceableHuman.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

/// It shows as the streak of the blade.
SceneObject& CuttingPlane() {
    return Fleeting("Cutting Plane", 0.5f, [](SceneObject& root) {
        root.Add<SlicePlane>();
        // A flat diamond, 2 long and 0.14 high at its middle. The clip first stretches it
        // lengthwise, then squeezes its height and depth to nothing, so it needs no separate fade.
        const kit::Shape streak = kit::Extrude({{-1, 0}, {0, -0.07f}, {1, 0}, {0, 0.07f}}, 0.02f);
        const kit::MeshOptions before{.position = {0, 0, -0.35f}, .material = kit::Unlit(), .castShadows = false};
        kit::Animate(kit::Mesh(root, streak, before).Object(),
                     AnimationClip::Once(0.25f).Scale("", {{0, {0.3f, 1, 1}}, {0.3f, Vec3(1)}, {1, {1.3f, 0, 0}}}));
        kit::Sparks(root, {.color = palette::White, .count = 6});
    });
}

/// One that has missed has flown by long before its time is up.
SceneObject& BlasterShot() {
    return Fleeting("Blaster Shot", 3, [](SceneObject& root) {
        constexpr float Radius = 0.22f;
        // The trigger has the radius of the ball alone. The spikes are 0.36 long against its 0.22,
        // so they show outside it without widening what the shot can touch.
        kit::RoundTrigger(root, {.radius = Radius, .layer = Layers::EnemyBullet});
        SceneObject& ball = root.AddChild("Ball").SetActive(false);
        const kit::Shape burr = kit::Sphere(Radius, 10).Paint(palette::Bad) +
                                kit::Cone(0.09f, Radius + 0.14f, 5).Around(8, axis::Forward).Paint(palette::Ink);
        kit::Spin(kit::Mesh(ball, burr.Glowing(0.5f)).Object(), axis::Forward, 0.6f);
        kit::Glow(ball, {.color = palette::Bad, .size = 1.3f});
        kit::Trail(ball, {.color = palette::Bad, .width = 0.36f, .seconds = 0.3f});

        EnemyBullet& shot = root.Add<EnemyBullet>();
        // The builder adds no PoolableObject itself, and so counts on Fleeting to have put one on
        // the root.
        shot.poolable = root.Get<PoolableObject>();
        shot._bulletObject = ball;
    });
}

}  // namespace

SliceableHuman& AddSlicing(SceneObject& root, SkinnedMeshRenderer& body, float height) {
    // Toys are sponge cake all the way through.
    constexpr Color Sponge = Color::Hex(0xFFE08A);
    SliceableHuman& slicing = root.Add<SliceableHuman>();
    slicing._playerMesh = body;
    slicing._insideMaterial = Share(Material{.color = Sponge, .emission = Sponge.Darker(0.8f)});
    slicing._slicePlane = CuttingPlane().Get<SlicePlane>();
    // A starting value: the rider and the seated thief overwrite it through the returned
    // reference.
    slicing.slicerOffset = height;
    return slicing;
}

ThiefGun& AddBlaster(SceneObject& forearm) {
    // The model is drawn in the place it has on the whole figure, but its parent is the forearm
    // bone, so the bone's resting position is taken off.
    const kit::Shape blaster = Blaster().Move(-BanditJoints[ForearmR].position);
    const Bounds bounds = blaster.Bounds();
    ThiefGun& gun = kit::Mesh(forearm, blaster, {.name = "Gun"}).Object().Add<ThiefGun>();
    // The barrel points down the resting arm, so its mouth is at the lowest point of the bounds,
    // centred across.
    gun.shootMuzzle = gun.Object().AddChild("Muzzle", Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z));
    kit::Flash(gun.shootMuzzle->SetActive(false), {.color = palette::Gold});
    kit::Puff(*gun.shootMuzzle, {.count = 4, .scale = 0.5f});
    gun.bullet = BlasterShot().Get<PoolableObject>();
    gun.bulletSpeed = 10;  // Slow enough to be seen coming.
    return gun;
}

SceneObject& AddScooter(SceneObject& root) {
    constexpr Vec3 Engine{0, 0.35f, -0.35f};
    SceneObject& scooter = kit::Mesh(root, Scooter(), {.name = "Scooter", .material = kit::Glossy()}).Object();
    MotorThief& motor = scooter.Add<MotorThief>();
    // It reaches further back than its rider, who stops the bullet.
    motor._mCollider =
        kit::Trigger(scooter, {.size = {0.6f, 0.7f, 1.5f}, .center = {0, 0.35f, 0}, .layer = Layers::DefaultCollision});
    motor._rb = kit::Body(scooter, {.kinematic = true});
    motor._feverParticles = {{{kit::Fire(scooter, {.position = Engine, .rate = 16})}},
                             {{kit::Twinkles(scooter, {.position = Engine, .color = IceColor, .rate = 14})}},
                             {{kit::Sparks(scooter, {.position = Engine, .color = LightningColor, .rate = 24})}}};
    // The looks, in the order fire, ice, lightning, have to start hidden, or a new scooter would
    // show all three at once.
    for (const MotorFeverParticles& look : motor._feverParticles) look.Show(false);
    return scooter;
}

}  // namespace templates
