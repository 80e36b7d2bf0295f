/*
 * Runs one pooled road or city character from activation to its return to the pool. OnCreate
 * stores the rest pose and starting health, and OnEnable puts them back, so whatever a life
 * changes must be undone there. A hit may freeze, electrify or burn the body, turn it into a
 * ragdoll or spill its loot; Die takes it off the enemy list, which can win the run, and leaves a
 * corpse that ShrinkAway removes. The ragdolls share one static list that limits how many fall
 * limb by limb.
 */
#include "game/runner/targets/Human.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/Layers.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/finish/Money.h"
#include "game/runner/obstacles/ThiefGun.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;
using TweenExtension::LoadData;
using TweenExtension::SaveData;

namespace {

constexpr int TrunkBones = 2;  ///< The hips and the head, which are all that a body in one piece lands on.
constexpr float CityHealth = 25;
constexpr int BagPoseLayer = 1;
constexpr int BagPuffShape = 1;

template <class T>
void SetEnabledIfAny(const Ref<T>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

/// Brings back a prop that may be half way through closing.
void Reopen(SceneObject& prop) {
    // Completing comes first, so that whatever the closing tween does at its end cannot hide the
    // prop again after it is shown.
    tween::Complete(prop);
    prop.SetActive(true);
}

/// Ragdolls that fall limb by limb at once; the others tumble in one piece.
constexpr int MostLimber = 10;

/// False when there are enough of them already.
bool JoinLimberRagdolls(Human& human) {
    static List<Ref<Human>> limber;
    // Frees the places of bodies that are gone, switched off, back under animation or at rest. The
    // human itself is dropped too, so that it never holds two places.
    std::erase_if(limber, [&](const Ref<Human>& other) {
        if (!other || other == human || !other->Object().IsActive()) return true;
        return other->HipsRidigbody->isKinematic || other->HipsRidigbody->IsSleeping();
    });
    if (limber.Count() >= MostLimber) return false;
    limber.push_back(human);
    return true;
}

}  // namespace

Animator& Human::Animator() {
    // Looked up on first use, among inactive children as well.
    if (!_animator) _animator = GetInChildren<engine::Animator>(Inactive::Include);
    return *_animator;
}

PoolableObject& Human::PoolableObject() {
    if (!_poolableObject) _poolableObject = Get<::PoolableObject>();
    return *_poolableObject;
}

// Coming to life

void Human::OnCreate() {
    // Health may change during a life, so the value to start each one with is kept apart.
    _health = Health;
    _localScale = Object().LocalScale();
    _tDataWeb = SaveData(jointedWeb->Object());
    _tDataWebBack = SaveData(jointedWebBack->Object());
    _tDataHuman = SaveData(Object());
    if (const CpiManager& marketing = CpiManager::Instance(); marketing.CpiModeActive) {
        jointedWeb->SetColor(marketing.SpiderWebColor);
        jointedWebBack->SetColor(marketing.SpiderWebColor);
    }
    for (const Ref<RigidBody>& bone : rigidbodies) {
        bone->isKinematic = true;
        _savedTransforms[bone->Object()] = SaveData(bone->Object());
    }
}

void Human::OnEnable() {
    // Nothing that was begun in its last life may reach into this one.
    _poolWait.Stop();
    // A shrink left over from the last life would otherwise go on and send the new one to the
    // pool.
    tween::Kill(Object());
    tween::Kill(jointedWebBack->Object());

    ResetBody();
    Health = StartHealth = GameManager::Instance().IsIdleScene ? CityHealth : _health;
    _isDead = isHitting = false;
    canRebound = true;
    ResetRole();
    ResetLooks();
    if (randomXMovement) Run(Sway());
    if (HealthSlider && HealthSlider->Value() != 1) HealthSlider->Object().Parent()->SetActive(true);

    // Entered only if missing. Die takes the human out again, and it is the emptied list that lets
    // the run be won.
    const Ref<EnemyManager> battle = EnemyManager::Instance;
    if (battle && !battle->CurrentEnemies.Contains(this)) battle->CurrentEnemies.push_back(this);
}

void Human::ResetBody() {
    for (const auto& [bone, rest] : _savedTransforms) LoadData(*bone, rest);
    SetRagdoll(false);
    Object().SetLocalScale(_localScale);
    LoadData(jointedWeb->Object(), _tDataWeb);
    LoadData(jointedWebBack->Object(), _tDataWebBack);
    LoadData(Object(), _tDataHuman);
    jointedWeb->SetEnabled(false);
    jointedWebBack->SetEnabled(false);
    // Undoes the freeze of ice mode, which stops the animation by setting its speed to 0.
    Animator().speed = 1;
}

void Human::ResetRole() {
    const bool inCity = GameManager::Instance().IsIdleScene;
    if (isTruckThief || isShooterThief) {
        Animator().SetTrigger(initialAnimation);
        SetGun(true);
    }
    if (isShooterThief) {
        if (!inCity) SetAutoMover(true);
        Object().Child(0).SetLocalAngles({0, -120, 0});
        if (inCity) Object().SetLocalRotation({});
    }
    if (isCarryBag) {
        Animator().SetLayerWeight(BagPoseLayer, 1);
        // An unknown layer name leaves the layer as it is.
        Object().SetLayer(Layers::Named(initialLayer).value_or(Layer()));
        SetAutoMover(true);
    }
    if (isMotocyleThief) {
        // Comes after the bag's block, so for a thief with both roles the bag pose ends up off.
        Animator().SetLayerWeight(BagPoseLayer, 0);
        Animator().SetTrigger("Drive");
        if (motocycle) Reopen(*motocycle);
    }
    for (const Ref<SkinnedMeshRenderer>& bag : BagSkinnedMeshs) Reopen(bag->Object());
}

void Human::ResetLooks() {
    // The blink must stop first, or its next turn would replace the skin that is set below.
    _blink.Stop();
    SetActive(skeletonMesh, false);
    SetSkin(skinDefaultMaterial);
    for (const Particles& element : particles) {
        for (const Ref<ParticleSystem>& system : element.particles) SetActive(system, false);
    }
}

// Drifts from side to side, leaning towards each new place. Despite its name randomXMovementSpeed
// is a duration: at 2, a move takes two seconds, with one to lean and one to straighten up. It
// ends once the auto mover is off; without an auto mover it goes on.
Sequence Human::Sway() {
    constexpr float Reach = 1.4f, LeanDegrees = 5;
    const float half = randomXMovementSpeed / 2;
    do {
        const float x = Random::Range(-Reach, Reach);
        tween::RotateLocal(Object(), {0, x < Object().LocalPosition().x ? -LeanDegrees : LeanDegrees, 0}, half);
        tween::MoveLocalX(Object(), x, randomXMovementSpeed);
        co_await Seconds(half);
        tween::RotateLocal(Object(), {}, half);
        co_await Seconds(Random::Range(1.5f, 3.0f));
    } while (!autoMover || autoMover->IsEnabled());
}

void Human::MoveParentDown() {
    if (const Ref<SceneObject> parent = Object().Parent()) tween::MoveLocalY(*parent, 0.8f, 0.5f);
}

// Switches

void Human::SetRagdoll(bool isActive) {
    SetAutoMover(!isActive);
    Animator().SetEnabled(!isActive);
    mCollider->SetEnabled(!isActive);
    SetEnabledIfAny(navMesh, !isActive);
    SetRigidBodiesKinematic(!isActive);

    // In a hail of bodies nobody sees one that tumbles in a single piece, which costs a fraction as much.
    const bool isLimber = !isActive || JoinLimberRagdolls(*this);
    // In one piece, just the hips' body is simulated, with the colliders of the first two bones.
    // The hips and the head must therefore come first in `rigidbodies`.
    for (int i = 0; i < rigidbodies.Count(); ++i) {
        RigidBody& bone = *rigidbodies[i];
        bone.SetEnabled(isLimber || &bone == HipsRidigbody.Pointer());
        SetEnabledIfAny(bone.Get<Collider>(), isLimber || i < TrunkBones);
    }
}

void Human::SetAutoMover(bool active) {
    SetEnabledIfAny(autoMover, active);
    SetEnabledIfAny(autoMoverHorizontal, active);
}

void Human::SetRigidBodiesKinematic(bool status) {
    for (const Ref<RigidBody>& bone : rigidbodies) bone->isKinematic = status;
    HipsRidigbody->isKinematic = status;
}

void Human::SetGun(bool active) {
    if (!gun) return;
    gun->Object().SetActive(active);
    gun->SetEnabled(active);
    gun->canShoot = active;
}

// Dying and paying

void Human::Die() {
    _isDead = true;
    mCollider->SetEnabled(false);
    SetAutoMover(false);
    SetGun(false);
    SetEnabledIfAny(navMesh, false);
    // In ice mode the body stays frozen in its pose and plays no death.
    if (ElementModeManager::Instance().IceMode()) {
        Animator().speed = 0;
    } else {
        Animator().SetTrigger("Death");
    }

    if (const Ref<EnemyManager> battle = EnemyManager::Instance) {
        // Has to leave the list before the test, or the last enemy's death would not count as the
        // win.
        battle->CurrentEnemies.Remove(this);
        if (GameManager& game = GameManager::Instance();
            battle->CurrentEnemies.empty() && !battle->MoreToCome && game.IsGameInProgress()) {
            Log::Info("win");
            game.SwitchState(GameStateName::Win);
        }
    }
    SendPool(CorpseMilliseconds);
    SoundManager::Play(&SoundManager::ThiefDeath);
}

void Human::SendPool(int delay) {
    // A second call replaces the first wait, so two of them never run for one body.
    _poolWait.Stop();
    _poolWait = RunAsync(ShrinkAway(delay));
}

void Human::PrepareCorpses(int count, int otherBodies) {
    PrepareSequences(count, [this] { return ShrinkAway(0); });
    // A body in one piece lands on its trunk's colliders; a limber one has a body and a joint for each bone.
    const int limber = std::min(count, MostLimber), bones = rigidbodies.Count();
    // For 12 corpses of 11 bones and 5 other bodies, 10 are limber: 5 + 2 + 110 = 117 bodies and
    // 110 joints.
    Physics::PrepareBodies(otherBodies + count - limber + limber * bones, TrunkBones, limber * bones);
}

Sequence Human::ShrinkAway(int delay) {
    // `delay` is in milliseconds. Unscaled time keeps slow motion from stretching the wait.
    const double end = Time::PreciseUnscaledNow() + delay * 0.001;
    // The wait is cut short as soon as the body gets in the row's way; with no delay the shrinking
    // starts at once.
    if (delay > 0) co_await Until([this, end] { return Time::PreciseUnscaledNow() >= end || IsInRowsWay(); });
    humanGroup = {};
    tween::Scale(Object(), 0.0f, IsInRowsWay() ? ClearSeconds : ShrinkSeconds)
        .OnComplete(&PoolableObject(), &::PoolableObject::Destroy);
}

/// A body that lies or flies just ahead of the row would soon cover its hands; fever brings the row upon them fast.
bool Human::IsInRowsWay() const {
    const GameManager& game = GameManager::Instance();
    if (game.IsIdleScene || !game.Player) return false;
    // A ragdoll's hips can fly far from the object's own position, so they tell where the body
    // really is.
    const Vec3 body = HipsRidigbody ? HipsRidigbody->Position() : Position();
    // There is no lower bound, so bodies beside and behind the row count as well.
    return body.z < game.Player->Position().z + ClearAheadOfRow;
}

void Human::GetMoney() {
    const GameManager& game = GameManager::Instance();
    DataManager& data = DataManager::Instance();
    // The first level pays a single coin. After that fractions are cut off: 1.5 times 3 pays 4.
    const int amount =
        data.Level == 1 ? 1 : int(WeaponManager::Instance().MoneyMultiplier() * float(game.HumanMoneyAmount));
    data.AddCoins(amount, true);
    ScoreManager::Instance().AddCoins(amount, true);
    if (game.GenerateParticleOnHuman) PrefabManager::Instance->SpawnMoneyParticle(Position() + axis::Up * 0.5f);
}

void Human::GenerateMoneyThief() {
    const Vec3 from = moneySpawnPoint ? moneySpawnPoint->Position() : Position() + axis::Up;
    const Ref<Money> money = PrefabManager::Instance->SpawnMoney(RequestSource::Human, from, true);
    const float behind = Random::Range(-3.0f, -1.5f);
    const float aside = Random::Range(-0.5f, 0.5f);
    // The landing point is an offset from where the money appears.
    tween::Jump(money->Object(), {aside, 0, behind}, 1, 1, 0.5f).Relative();
}

void Human::SpillLoot() {
    if (!CarriesLoot()) return;
    // One piece for each point of health left, a broken one included: 2.5 gives three, 0 gives
    // none. Health must not be cleared before this.
    for (int i = 0; float(i) < Health; ++i) GenerateMoneyThief();
}

void Human::BagGetHit() {
    GenerateMoneyThief();
    const auto puff = [this](float weight) {
        for (int i = 0; i < std::min(2, BagSkinnedMeshs.Count()); ++i)
            BagSkinnedMeshs[i]->SetBlendShapeWeight(BagPuffShape, weight);
    };
    puff(0);
    // Stops the previous puff, which would otherwise fight over the same weight and reset it too
    // early.
    _bag.Kill();
    _bag = tween::Value(*this, 0.0f, 100, 0.1f, puff).OnComplete(this, [puff] { puff(0); });
}

// Elements

void Human::OnHitFeverMode(Vec3 contactPoint) {
    constexpr float Force = 250, Radius = 2, Lift = 150;
    ShowElement();
    if (!ElementModeManager::Instance().IceMode()) SetRagdoll(true);
    // Repeated here because a frozen body skips SetRagdoll, which would have switched the collider
    // off.
    mCollider->SetEnabled(false);
    _isDead = true;
    SetAutoMover(false);
    SpillLoot();
    SetGun(false);
    HipsRidigbody->AddExplosionForce(Force, contactPoint, Radius, Lift, ForceMode::Impulse);
}

// Stops the body and shows the element, but leaves health and _isDead to others.
void Human::OnHitElementMode(bool spawnExplosion) {
    const ElementModeManager& element = ElementModeManager::Instance();
    if (!element.IsInElementMode()) return;
    mCollider->SetEnabled(false);
    SetAutoMover(false);
    // Levels count from 1, so level 1 takes the first effect; a level without an effect spawns
    // none.
    const int index = element.ElementLevel() - 1;
    if (spawnExplosion && element.ElementModeParticles().HasIndex(index)) {
        LevelManager::Instance()
            .GetOrAddPool(element.ElementModeParticles()[index]->Object())
            .Get(Position() + axis::Up);
    }
    ShowElement();
}

// The first mode that is on wins, in the order ice, lightning, fire. The look lasts until
// ResetLooks.
void Human::ShowElement() {
    const ElementModeManager& element = ElementModeManager::Instance();
    if (element.IceMode()) {
        SetFrostMat();
        Animator().speed = 0;
    } else if (element.LightningMode()) {
        SetLightningMat();
    } else if (element.FireMode() && !particles.empty()) {
        for (const Ref<ParticleSystem>& flame : particles.front().particles) SetActive(flame, true);
    }
}

void Human::SetSkin(const MaterialPtr& material) {
    for (const Ref<SkinnedMeshRenderer>& body : _skinnedMeshes) body->SetSharedMaterial(material);
}

void Human::SetFrostMat() {
    SetSkin(iceMat);
}

void Human::SetLightningMat() {
    // Restarts the blink, so that two never alternate the skin against each other.
    _blink.Stop();
    if (Object().IsActive()) _blink = Run(Blink());
}

// Shows the skeleton for one second and the normal skin for half a second, without end; stopping
// _blink is what ends it.
Sequence Human::Blink() {
    for (bool struck = true;; struck = !struck) {
        SetSkin(struck ? skinTransparentMaterial : skinDefaultMaterial);
        SetActive(skeletonMesh, struck);
        co_await Seconds(struck ? 1 : 0.5f);
    }
}
