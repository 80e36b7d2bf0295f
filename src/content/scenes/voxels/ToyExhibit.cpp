/*
 * Stands voxel figures on an exhibit, throws a ball at whatever is tapped, and answers each hit
 * with sound and flying debris. Build prepares the debris heap and an empty list, then lets the
 * base class build the variant, whose AddToy calls enter each part through Adopt. From there a tap
 * makes a ball, the ball's collider damages a toy, and the toy's events lead to Answer, which
 * scatters the pieces. Mend and Sweep both work on that same list and heap.
 */
#include "content/scenes/voxels/ToyExhibit.h"

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/templates/voxels/VoxelObjects.h"
#include "engine/audio/Audio.h"
#include "engine/render/camera/Camera.h"
#include "game/runner/Layers.h"
#include "game/voxel/DebrisHeap.h"
#include "game/voxel/rubblex/SoundManager.h"
#include "game/voxel/rubblex/VoxelCollider.h"
#include "game/voxel/rubblex/pieces/VoxelFragment.h"

using namespace engine;
using Rubblex::VoxelObject;

namespace scenes {
namespace {

constexpr float ToyVoxelSize = 0.125f;
constexpr float BallSpeed = 30, ThrowDistance = 4;
constexpr float DebrisSeconds = 5;

/// Bursts on the first thing it meets.
class Bursting : public Component {
    // Switched off before it is destroyed, so the ball is out of play at once, even if the
    // destruction itself takes effect later.
    void OnCollisionEnter(const Collision&) override { Object().SetActive(false).Destroy(); }
};

/// Strikes with a strength of 1.
SceneObject& Ball() {
    return Template("Toy Ball", [](SceneObject& root) {
        kit::Mesh(root, kit::Sphere(0.12f).Paint(palette::Gold), {.material = kit::Vivid(), .castShadows = false});
        kit::RoundSolid(root, {.radius = 0.05f, .layer = Layers::Bullet});
        kit::Body(root, {.mass = 0.05f, .gravity = false});
        auto& hit = root.Add<Rubblex::VoxelCollider>();
        // The ball flies at BallSpeed, and 30 times 1/30 gives the strength of 1. Because the
        // scale is derived, a change of speed leaves the strength alone.
        hit.collisionScale = 1 / BallSpeed;
        hit.particleExplosion = templates::VoxelSparks();
        hit.particleScale = 1;
        root.Add<Bursting>();
    });
}

SceneObject& Crumbs() {
    return Template("Toy Crumbs", [](SceneObject& root) { kit::Puff(root, {.color = palette::White, .scale = 0.9f}); });
}

}  // namespace

VoxelObject& ToyExhibit::AddToy(SceneObject& stand, const std::string& figure, VoxelObject::DestructionType type) {
    ToyExhibit& station = *stand.GetInParent<ToyExhibit>();
    SceneObject& body = stand.AddChild(figure).SetLocalAngles({0, 165, 0});
    for (int index = 0; const templates::PartPlace& place : templates::LoadPartPlaces(figure)) {
        // Shifts the corner by half a voxel in x and z before scaling: corner (4, 8, 2) becomes
        // (4.5, 8, 1.5), and times 0.125 that is (0.5625, 1, 0.1875).
        const Vec3 corner = Vec3(place.corner) + Vec3(0.5f, 0, -0.5f);
        VoxelObject& toy = body.AddChild(place.name, corner * ToyVoxelSize).SetLayer(Layers::Boss).Add<VoxelObject>();
        toy.path = "voxels/" + figure + ".vox";
        toy.buildEntire = false;
        // Pairs places and models by order alone, so LoadPartPlaces must list the parts in the
        // order of the models in the .vox file.
        toy.buildModel = index++;
        toy.objectScale = ToyVoxelSize;
        toy.material = templates::VoxelMaterial();
        toy.loadingTime = 10;
        toy.totalMass = 1000;
        toy.isResetable = toy.destructible = true;
        // _toys keeps pointing at the object, and Mend must find it there even when nothing is
        // left of it.
        toy.destroyWhenFullyDestroyed = false;
        toy.destructionType = type;
        toy.particle = Crumbs();
        toy.destructionGS->collisionStrength = type == VoxelObject::DestructionType::PreCalculatedFragments ? 18 : 150;
        toy.destructionGS->collisionForce = 0.04f;
        toy.destructionGS->explosionForce = 2;
        *toy.destructionFNRS = {.minFragmentSize = 12, .maxFragmentSize = 30};
        station.Adopt(toy);
    }
    // Needs a figure with at least one part, as back() on an empty list is undefined.
    return *station._toys.back();
}

void ToyExhibit::Adopt(VoxelObject& toy) {
    toy.debris = _debris;
    // The two events differ only in their arguments, and both end in the same answer. The toy is
    // captured by reference, so the handlers are good only as long as the toy lives.
    toy.onDestruction->Wire(this, [this, &toy](Vec3 point, float) { Answer(toy, point); });
    toy.onDestructionPercentage->Wire(this, [this, &toy](Vec3 point, float, float) { Answer(toy, point); });
    _toys.push_back(toy);
}

void ToyExhibit::Build(SceneObject& shown) {
    Use<Audio>().listener = Camera::Main()->Object();
    // Made once and kept through rebuilds. It must exist before the base class builds, since Adopt
    // hands it to every toy.
    if (!_debris) _debris = Object().AddChild("Debris").Add<DebrisHeap>();
    // Drops the toys of the last variant, or Mend and Sweep would still reach for them.
    _toys.clear();
    Exhibit::Build(shown);
}

void ToyExhibit::OnTap(const RaycastHit& target, Ray ray) {
    // Starts 4 units before the point that was hit and flies without gravity, so it arrives there
    // after 4 / 30, about 0.13 seconds.
    SceneObject& ball = Ball().Copy(target.point - ray.direction * ThrowDistance, {}, Shown());
    ball.Get<RigidBody>()->velocity = ray.direction * BallSpeed;
    // Clears away a ball that meets nothing.
    ball.Destroy(1);
}

void ToyExhibit::Answer(VoxelObject& toy, Vec3 point) {
    const Rubblex::DestructionSoundSettings& sound = *toy.destructionSS;
    for (const std::string& clip : sound.collisionClip) {
        Rubblex::SoundManager::instance->Play(clip, toy.Object().Name(), true, point, true,
                                              sound.soundVolumeScale / 100);
    }
    // The heap is shared by all toys, so this also meets pieces of earlier hits; Toss leaves alone
    // those that already spin or sleep.
    for (const Ref<SceneObject>& piece : _debris->Object().Children()) {
        if (piece->IsActiveSelf()) continue;
        Toss(*piece);
        piece->Destroy(DebrisSeconds);
    }
    // Fragments belong to the toy and get no timer, so a later Mend can use them again. Entries
    // may be empty, or not broken off yet.
    for (const Ref<Rubblex::VoxelFragment>& fragment : toy.FragmentsT()) {
        if (fragment && fragment->Object().IsActiveSelf()) Toss(fragment->Object());
    }
}

/// Debris passes through itself, so the pieces of one hit would fall as a block if they were not thrown apart.
void ToyExhibit::Toss(SceneObject& piece) {
    RigidBody& body = *piece.Get<RigidBody>();
    // Spin marks a piece as thrown, since the last line always gives it some. Without this test
    // every new hit would fling up old debris again.
    if (body.angularVelocity != Vec3(0) || body.IsSleeping()) return;
    // Throws up and towards negative z, where the showcase camera stands. With a scatter inside
    // the unit sphere, the added speed is 1 to 4.2 upwards and -2.4 to -0.8 in z.
    body.velocity += Vec3(0, 2.6f, -1.6f) + _scatter.InSphere() * Vec3(2.6f, 1.6f, 0.8f);
    body.angularVelocity = _scatter.OnSphere() * 6.0f;
}

void ToyExhibit::Mend() {
    _debris->Clear();
    for (const Ref<VoxelObject>& toy : _toys) toy->ResetModel(true);
}

void ToyExhibit::Sweep() {
    // There is no heap before the first Build, so it is tested here, whereas Mend relies on a
    // finished build.
    if (_debris) _debris->Clear();
    for (const Ref<VoxelObject>& toy : _toys) {
        for (const Ref<Rubblex::VoxelFragment>& fragment : toy->FragmentsT()) SetActive(fragment, false);
    }
}

}  // namespace scenes
