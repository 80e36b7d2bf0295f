/*
 * Runs a person down the street and plays the reaction when a shot hits. Until then the animator
 * drives the body and its one outer collider waits for a bullet; a hit pays out the money, stops
 * the running tweens and hands the bullet to the reaction. Some reactions switch the body to a
 * ragdoll and throw it by the hips, one cuts it, and the others show an effect and make the person
 * vanish. The ragdoll reactions also set the dead flag, which stops the run and shuts out further
 * hits.
 */
#include "game/marketing/SimulationHuman.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/marketing/AdditiveMoney.h"
#include "game/marketing/SimulationBullet.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/PointDetector.h"
#include "game/runner/bullets/Bullet.h"
#include "game/slicing/SliceableHuman.h"

using namespace engine;

namespace {

constexpr float RunSeconds = 30;  ///< The most that a runner lives.
constexpr Vec3 BlastLift{0, 3, 0};
constexpr float BlastSeconds = 2;
constexpr Vec3 PopUpLift{0, 12, 0};
constexpr float CloseAfter = 3, CloseSeconds = 0.1f;
constexpr float ThrowHeight = 1, ThrownSeconds = 0.3f;
constexpr float EffectScale = 3;
constexpr Vec3 WebBehind{0, 0, 1.5f};
constexpr float WebScale = 1.5f, WebWrap = 35;
/// Those far down the street are thrown out to their own side of the aim.
constexpr float FarStreetZ = -247, MiddleX = 0.15f;

}  // namespace

void SimulationHuman::OnEnable() {
    if (!_animator) _animator = Get<Animator>();
    // Gathered afresh at each enabling, inactive children included, before the ragdoll switch
    // below walks both lists.
    _rigidbodies = Object().GetAllInChildren<RigidBody>(Inactive::Include);
    _colliders = Object().GetAllInChildren<engine::Collider>(Inactive::Include);
    SetRagdollEnabled(false);
    // Comes after the ragdoll is switched off, because that disables every collider in the list,
    // which may include this one.
    if (Collider) Collider->SetEnabled(true);
}

// The animator and the physics bodies must not both drive the limbs, so one goes off as the other
// comes on. Kinematic bodies ignore forces and gravity until then.
void SimulationHuman::SetRagdollEnabled(bool on) {
    if (Collider) Collider->SetEnabled(!on);
    if (_animator) _animator->SetEnabled(!on);
    for (const Ref<RigidBody>& body : _rigidbodies) body->isKinematic = !on;
    for (const Ref<engine::Collider>& collider : _colliders) collider->SetEnabled(on);
}

void SimulationHuman::StartRun(Vec3 side) {
    moveSide = side;
    Start = true;
    // Limits the life of a runner that no shot ever hits.
    Object().Destroy(RunSeconds);
}

void SimulationHuman::OnFrame() {
    if (!Start || _dead) return;
    Object().SetPosition(Position() + moveSide * (moveSpeed * Time::Delta()));
}

void SimulationHuman::OnTriggerEnter(engine::Collider& other) {
    if (_dead || other.Layer() != Layers::Bullet) return;
    SpawnMoney();
    // Must come before the reaction and the closing tween below, which would otherwise be stopped
    // along with the old ones.
    tween::Kill(Object());
    PrepareFromTrigger(other.Object());
    // Those that the reaction destroyed at once are gone before this ends.
    TweenExtension::CloseBounce(Object(), CloseSeconds, false, true, CloseAfter);
}

void SimulationHuman::SpawnMoney() {
    const Vec3 hips = _hips ? _hips->Position() : Position();
    if (dolarBlast) dolarBlast->Copy(hips + BlastLift).Destroy(BlastSeconds);

    const Ref<PointDetector> detector = PointDetector::Instance;
    // The pop-up needs a canvas to stand on and a camera to place it; without them the hit shows
    // only the blast.
    if (!dolarPopUp || !detector || !detector->moneyCanvas || !detector->Camera()) return;
    SceneObject& popUp = dolarPopUp->Object().Copy(detector->moneyCanvas->Object());
    const Vec3 screen = detector->Camera()->WorldToScreenPoint(Position() + PopUpLift);
    // The depth that comes with a screen point is dropped, as the pop-up lies flat on the canvas.
    popUp.SetPosition({screen.x, screen.y, 0});
    popUp.Get<AdditiveMoney>()->SetAmount(moneyAmount);
}

// Picks a landing place 0.5 to 3 above the aim and 1.5 short of it in z. Someone at z -250 and x 1
// also lands up to 3 to the right of the aim, while someone at z -100 keeps the aim's x. Each call
// draws new random numbers, so things that must land together have to share one result.
Vec3 SimulationHuman::SendToPos(const SimulationBullet& bullet) const {
    Vec3 landing = bullet.TargetPos;
    if (Position().z <= FarStreetZ)
        landing.x += Position().x >= MiddleX ? Random::Range(0.0f, 3.0f) : Random::Range(-3.0f, 0.0f);
    return {landing.x, landing.y + Random::Range(0.5f, 3.0f), landing.z - 1.5f};
}

Ref<SceneObject> SimulationHuman::ShowEffect(SuperHeroType hero, Vec3 lift, float scale) {
    const Ref<PrefabManager> prefabs = PrefabManager::Instance;
    const Ref<SceneObject> effect = prefabs ? prefabs->GetVFX(RequestSource::Human, hero) : nullptr;
    // A hero without an effect on people shows none; the rest of the reaction goes on.
    if (!effect) return {};
    effect->SetPosition(Position() + lift);
    // A scale of 0 leaves the effect at the size it came with.
    if (scale > 0) effect->SetLocalScale(scale);
    return effect;
}

void SimulationHuman::EndBullet(Bullet& bullet) {
    if (const Ref<SimulationBullet> flight = bullet.Get<SimulationBullet>()) flight->Destroy();
}

void SimulationHuman::Throw(Bullet& bullet) {
    const Ref<SimulationBullet> flight = bullet.Get<SimulationBullet>();
    // Without a flight there is no aim to throw towards, so the ragdoll just drops where it is.
    if (!_hips || !flight) return;
    const Ref<RigidBody> hips = _hips->Get<RigidBody>();
    tween::Jump(*_hips, SendToPos(*flight), ThrowHeight, 1, ThrownSeconds).OnComplete([hips] {
        // Pins the hips where they land, so that physics does not carry the body on; the limbs
        // stay loose.
        if (hips) hips->isKinematic = true;
    });
}

void SimulationHuman::WeblinHit(Bullet& bullet) {
    SetRagdollEnabled(true);
    _dead = true;
    const Ref<SimulationBullet> flight = bullet.Get<SimulationBullet>();
    if (flight) flight->Destroy();
    // Worked out once and shared by the web and the hips, so that both arrive at the same place. A
    // bullet without a flight leaves them where the person stands.
    const Vec3 landing = flight ? SendToPos(*flight) : Position();

    if (ClothWeb) {
        SceneObject& web = ClothWeb->Object().Copy(Position() - WebBehind);
        web.SetLocalScale(WebScale);
        web.SetLocalAngles(web.LocalAngles() + Vec3(0, -180, 0));
        TweenExtension::Bounce(web, 0.1f, Ease::Linear);
        // Same height and time as the hips' jump below, and the same offset at both ends, so the
        // web stays just behind the body all the way.
        tween::Jump(web, landing - WebBehind, ThrowHeight, 1, ThrownSeconds);
        const Ref<SkinnedMeshRenderer> wrap = web.Get<SkinnedMeshRenderer>();
        // The web wraps tighter as it flies, from weight 0 to its full wrap on landing.
        tween::Value(web, 0.0f, WebWrap, ThrownSeconds, [wrap](float weight) {
            if (wrap) wrap->SetBlendShapeWeight(0, weight);
        });
        TweenExtension::CloseBounce(web, CloseSeconds, true, true, CloseAfter);
    }
    if (_hips) {
        const Ref<RigidBody> hips = _hips->Get<RigidBody>();
        tween::Jump(*_hips, landing, ThrowHeight, 1, ThrownSeconds).OnComplete([hips] {
            if (hips) hips->isKinematic = true;
        });
    }
}

void SimulationHuman::DuskarHit(Bullet& bullet) {
    SetRagdollEnabled(true);
    ShowEffect(SuperHeroType::Duskar, {}, EffectScale);
    _dead = true;
    EndBullet(bullet);
    // The throw still finds the aim after the bullet has ended, since ending it only stops its
    // tween and deactivates it.
    Throw(bullet);
}

void SimulationHuman::RakkenHit(Bullet& bullet) {
    Cut(bullet);
    ShowEffect(SuperHeroType::Rakken, {}, 0);
}

void SimulationHuman::Cut(Bullet& bullet) {
    if (!sliceableHuman) return Vanish();
    // The cut goes through at the height where the bullet struck.
    sliceableHuman->slicerOffset = bullet.Position().y;
    sliceableHuman->PerformCutCPI({});
}

void SimulationHuman::BruntHit(Bullet&) {
    constexpr float HipsCloseAfter = 2.5f, HipsCloseSeconds = 0.3f, BodyGoesAfter = 2.8f;
    ShowEffect(SuperHeroType::Brunt, {}, 0);
    // Has to come before the push below, which would not move a kinematic body.
    SetRagdollEnabled(true);
    _dead = true;
    if (_hips) {
        if (const Ref<RigidBody> hips = _hips->Get<RigidBody>()) {
            hips->AddForce(axis::Up * Random::Range(900.0f, 2500.0f) + axis::Forward * Random::Range(2000.0f, 2500.0f),
                           ForceMode::Impulse);
        }
        // The hips start to close after 2.5 seconds and take 0.3, so they are done at 2.8, just
        // when the body is destroyed. That is ahead of the 3 second close that the hit itself
        // sets.
        TweenExtension::CloseBounce(*_hips, HipsCloseSeconds, true, true, HipsCloseAfter);
    }
    Object().Destroy(BodyGoesAfter);
}

// This reaction and the ones after it differ only in their effect and its lift. The effect is
// placed first, while the person's position can still be read.
void SimulationHuman::GauntorHit(Bullet&) {
    ShowEffect(SuperHeroType::Gauntor, {}, EffectScale);
    Vanish();
}

void SimulationHuman::VolterHit(Bullet&) {
    ShowEffect(SuperHeroType::Volter, {}, EffectScale);
    Vanish();
}

void SimulationHuman::FerroxHit(Bullet&) {
    ShowEffect(SuperHeroType::Ferrox, {0, 1, 0}, EffectScale);
    Vanish();
}

void SimulationHuman::AegisorHit(Bullet&) {
    ShowEffect(SuperHeroType::Aegisor, {0, 1.5f, 0}, EffectScale);
    Vanish();
}

void SimulationHuman::MerculoHit(Bullet&) {
    ShowEffect(SuperHeroType::Merculo, {0, 1.5f, 0}, EffectScale);
    Vanish();
}

void SimulationHuman::TidorHit(Bullet&) {
    ShowEffect(SuperHeroType::Tidor, {0, 1.5f, 0}, EffectScale);
    Vanish();
}

void SimulationHuman::MystaroHit(Bullet&) {
    ShowEffect(SuperHeroType::Mystaro, {0, 1.5f, 0}, EffectScale);
    Vanish();
}

void SimulationHuman::ClearRagdoll() {
    // Joints go before the bodies they connect, as a joint cannot do without its body.
    for (const Ref<Joint>& joint : Object().GetAllInChildren<Joint>(Inactive::Include)) joint->RemoveComponent();
    for (const Ref<RigidBody>& body : Object().GetAllInChildren<RigidBody>(Inactive::Include)) body->RemoveComponent();
    for (const Ref<engine::Collider>& collider : Object().GetAllInChildren<engine::Collider>(Inactive::Include))
        collider->RemoveComponent();
    // Emptied so that a later ragdoll switch does not reach for components that have been removed.
    _rigidbodies.clear();
    _colliders.clear();
}
