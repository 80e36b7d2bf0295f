/*
 * Builds two stages: props that move by themselves, and a spawner whose parcels ride a belt. On
 * the first, small helpers add the props, and two of them return the mover that a button drives.
 * On the second, parcels start at one end of the belt and drift to a chute at the other, which
 * returns them to their pool. A tidier on the stage calls back those still under way when it is
 * disabled.
 */
#include "content/kit/Bodies.h"
#include "content/kit/Model.h"
#include "content/models/world/Scenery.h"
#include "content/scenes/workshop/Stations.h"
#include "game/core/flow/OnStartHandler.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/Spawner.h"
#include "game/core/motion/AutoMover.h"
#include "game/core/motion/AutoRotate.h"
#include "game/core/motion/AutoRotater.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"

using namespace engine;
using namespace kit;

namespace scenes {
namespace {

// Starts at x 0, midway between its limits of -1.4 and 1.4. The mover is returned because the TURN
// button flips its direction.
AutoMover& AddPatrol(SceneObject& stage) {
    SceneObject& balloon = stage.AddChild("Patrol", Vec3(0, 0.1f, 2));
    kit::Mesh(balloon, models::Balloon(palette::Bad).Scale(0.35f));
    AutoMover& mover = balloon.Add<AutoMover>();
    mover.Loop = true;
    mover.MinX = -1.4f;
    mover.MaxX = 1.4f;
    return mover;
}

AutoRotate& AddMetronome(SceneObject& stage) {
    SceneObject& base = stage.AddChild("Metronome", Vec3(-1.1f, 0, -1.7f));
    kit::Mesh(base, Box({0.9f, 0.3f, 0.6f}, 0.1f).Move(0, 0.15f, 0).Paint(palette::Panel));
    // The arm has its origin at the foot of the rod and turns in local space, so the ball on top
    // swings while the base stands still.
    SceneObject& arm = base.AddChild("Arm", Vec3(0, 0.2f, 0));
    kit::Mesh(arm, Rod({}, axis::Up, 0.05f) + Sphere(0.2f).Move(axis::Up).Paint(palette::Action));
    AutoRotate& sway = arm.Add<AutoRotate>();
    sway._local = true;
    sway.rotateAngle = {0, 0, 35};
    return sway;
}

void AddTumbler(SceneObject& stage) {
    SceneObject& gem = stage.AddChild("Tumbler", Vec3(1.1f, 0.6f, -1.7f));
    kit::Mesh(gem, Gem(0.45f, 0.6f).Paint(palette::Gem), {.material = Glossy()});
    AutoRotater& spin = gem.Add<AutoRotater>();
    spin.RandomRotation = spin.ResetRandom = true;
    // The bounds mirror each other, so the spin may go either way.
    spin.MinRotationSpeed = Vec3(-120);
    spin.MaxRotationSpeed = Vec3(120);
    spin.ResetRandomInterval = 2;
}

void AddOrrery(SceneObject& stage) {
    SceneObject& sun = stage.AddChild("Sun", Vec3(0, 0.6f, 0));
    kit::Mesh(sun, Sphere(0.42f, 16).Paint(palette::Gold).Glowing(0.5f));
    for (const float radius : {0.9f, 1.5f}) {
        // A planet hangs under the stage and not under the sun, so its place is the sun's local
        // position plus the radius: the inner one starts at x 0.9, y 0.6.
        SceneObject& planet = stage.AddChild("Planet", sun.LocalPosition() + axis::Right * radius);
        kit::Mesh(planet, Sphere(0.17f).Paint(radius < 1 ? palette::Good : palette::Panel) + Torus(0.26f, 0.025f));
        AutoRotater& orbit = planet.Add<AutoRotater>();
        orbit.Orbiting = true;
        orbit.OrbitCenterTransform = sun;
        // With the random radius off, a planet keeps the distance at which it was placed.
        orbit.RandomOrbitRadius = false;
        orbit.OrbitRadius = radius;
        // The inner planet gets about 667 and the outer one 400, so the inner one is the quicker.
        orbit.OrbitRotationSpeed =
            600 / radius;  // It covers only a share of each step, so it is much slower than this.
    }
}

// The spawner and the tidier both call this, and the tidier looks the pool up by the object
// returned, so the two must go on naming the same template.
SceneObject& Parcel() {
    return Template("Parcel", [](SceneObject& root) {
        const Shape ribbon = (Box({0.54f, 0.54f, 0.12f}) + Box({0.12f, 0.54f, 0.54f})).Paint(palette::Gold);
        // Raised by half the box's height, so the root lies at the parcel's foot and a parcel
        // spawned at belt height stands on the belt. The ribbon is 0.04 wider than the box and so
        // shows on its faces.
        kit::Mesh(root, (Box(Vec3(0.5f), 0.05f).Paint(palette::Gem) + ribbon).Move(0, 0.25f, 0));
        kit::Trigger(root, {.size = Vec3(0.5f), .layer = Layers::DefaultCollision});
        root.Add<PoolableObject>();
        AutoMover& mover = root.Add<AutoMover>();
        mover.Direction = axis::Back;
        mover.Speed = 16;
    });
}

/// Pooled things do not hang under the stage, so they have to be called in when it goes.
class PoolTidier : public Component {
    void OnDisable() override {
        // The check keeps a closing scene from asking for a manager that is already gone.
        if (LevelManager::HasInstance()) LevelManager::Instance().GetOrAddPool(Parcel()).FreeAll();
    }
};

}  // namespace

void BuildMotionStation(SceneObject& stage) {
    const Bench bench(stage, "Things that patrol, orbit, sway and tumble by themselves.");
    const Ref<AutoMover> patrol = AddPatrol(stage);
    AddOrrery(stage);
    AddTumbler(stage);
    bench.AddButton("SWAY").Wire(AddMetronome(stage), &AutoRotate::OnMoveButton);
    // The direction is read at the press, not when the button is wired, so each press reverses
    // whatever way the balloon is then heading.
    bench.AddButton("TURN").Wire(patrol, [patrol] { patrol->SetDirection(-patrol->Direction); });
}

void BuildSpawnerStation(SceneObject& stage) {
    // The belt runs from z 2.2 down to -2.2: 4.4 long, centred on 0, with its top at 0.2.
    constexpr float BeltY = 0.2f, Start = 2.2f, End = -2.2f;
    const Shape booth = Box({1.4f, 1, 1}, 0.15f, 2).Move(0, 0.5f, 0);
    kit::Mesh(stage, {Box({1.1f, BeltY, Start - End}).Move(0, BeltY / 2, (Start + End) / 2).Paint(palette::Well),
                      booth.Move(0, 0, Start).Paint(palette::Good), booth.Move(0, 0, End).Paint(palette::Bad)});

    Spawner& spawner = stage.AddChild("Timed Spawner", Vec3(0, BeltY, Start)).Add<Spawner>();
    spawner.Pools = {{.GameObjectToPool = Parcel()}};
    spawner.MinSpawnTime = 0.5f;
    spawner.MaxSpawnTime = 1;
    spawner.MinimumSize.x = 0.7f;
    spawner.MaximumSize.x = 1.3f;
    spawner.MaximumRotation.y = 90;
    // Stays off until the start event wired below switches it on.
    spawner.SetEnabled(false);

    // At z -1.8 the chute lies inside the end booth, which reaches from -2.7 to -1.7, so parcels
    // are gone from sight when they meet it.
    SceneObject& chute = stage.AddChild("Chute", Vec3(0, BeltY, End + 0.4f));
    kit::Trigger(chute, {.size = {2, 2, 0.1f}, .layer = Layers::Sweeper});
    chute.Add<PoolableObjectDestroyer>();
    stage.Add<PoolTidier>();

    // START does not touch the spawner: it raises the global start event, and this handler does
    // the enabling. STOP disables the spawner directly.
    stage.Add<OnStartHandler>().OnStart.Wire(spawner, &Spawner::SetEnabled, true);
    const Bench bench(stage,
                      "The start of a run sets a timed spawner going. What leaves the belt returns to its pool.");
    bench.AddButton("START", palette::Good).Wire([] { EventManager::OnClickStart.Raise(); });
    bench.AddButton("STOP", palette::Bad).Wire(spawner, &Spawner::SetEnabled, false);
}

}  // namespace scenes
