/*
 * Fills a crowd with pooled humans half a second after it is enabled, takes them out again as
 * bullets strike, and returns the empty crowd to its pool. The power, drawn from the row's fire
 * power or set beforehand, decides how many appear. A hero's hit picks the members nearest to the
 * contact point, and each is then detached, paid for and killed before the hero's own reaction
 * plays on it. Fever blasts take a separate path that strikes the whole crowd, or only its front
 * rank in one marketing scene. Fills, hits and blasts share one scratch list, `_picked`, so none
 * may start while another is still walking it.
 */
#include "game/runner/targets/HumanGroup.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace {

// SetPower still counts during this wait, since the number of members is read only when the fill
// begins.
constexpr float FillDelay = 0.5f;
constexpr float MemberScale = 0.9f;
constexpr float ArmyPower = 100;  ///< From here on a crowd of a marketing scene stretches far down the road.
constexpr int FrontRankSize = 10;

bool IsHandMadeMarketingLevel() {
    if (!CpiManager::Instance().CpiModeActive) return false;
    const int number = DataManager::Instance().Level;
    return LevelManager::Instance().Levels.Find(
        [&](const LevelDataPtr& level) { return level->Level == number && !level->Generated; });
}

// Half the damage, rounded up: damage 5 takes three members, damage 1 still takes one.
int Victims(const Bullet& bullet) {
    return CeilToInt(0.5f * bullet.Damage);
}

/// Keeps the `count` that come first by `key`, in that order, and the earlier of two that tie. Picked one at a time
/// rather than sorted, since a sort that keeps ties in order takes a buffer of its own on every hit.
template <class Key>
void KeepLowest(List<Ref<Human>>& humans, int count, Key key) {
    // A negative count keeps nobody, and one beyond the size keeps everybody, now in order of key.
    const auto kept = size_t(std::clamp(count, 0, humans.Count()));
    for (size_t first = 0; first < kept; ++first) {
        size_t lowest = first;
        float lowestKey = key(humans[first]);
        for (size_t i = first + 1; i < humans.size(); ++i) {
            if (const float next = key(humans[i]); next < lowestKey) lowest = i, lowestKey = next;
        }
        // A rotation, not a swap: those passed over move back one place and keep their order, on
        // which the rule for ties depends. Keys 5, 2a, 2b, 1 with a count of 2 become 1, 5, 2a, 2b
        // and then 1, 2a, 5, 2b, so 1 and 2a stay.
        std::rotate(humans.begin() + ptrdiff_t(first), humans.begin() + ptrdiff_t(lowest),
                    humans.begin() + ptrdiff_t(lowest) + 1);
    }
    humans.resize(kept);
}

}  // namespace

bool HumanGroup::IsMember(const Ref<Human>& human) const {
    return human && human->Object().IsActiveSelf() && human->humanGroup.Pointer() == this;
}

// Filling

void HumanGroup::OnEnable() {
    canRebound = true;
    // A power set beforehand skips this whole block, so the mover and the collider are then left
    // as they are.
    if (!_isPowerSet) {
        if (IsHandMadeMarketingLevel()) return;
        DrawPower();
        SetMoving(true);
        mCollider->SetEnabled(!generateRandom);
        mCollider->isTrigger = true;
    }
    DestroyHumans();
    Schedule(FillDelay, &HumanGroup::GenerateHumans);
}

void HumanGroup::OnDisable() {
    // A set power serves one life only; the next one draws its own unless SetPower is called
    // again.
    _isPowerSet = false;
    CancelScheduled(&HumanGroup::GenerateHumans);
}

/// Crowds keep pace with the row's fire power.
void HumanGroup::DrawPower() {
    const GameManager& game = GameManager::Instance();
    const float firePower = game.Player ? game.Player->DamageSum() * float(game.Player->WeaponCount()) : 1;
    // With a damage sum of 3 and two weapons the fire power is 6, so the upper bound is 12 below
    // level 5 and 24 from there on, or a quarter of that in a city battle.
    const float most = firePower * (DataManager::Instance().Level < 5 ? 2.0f : 4.0f) * (game.IsIdleScene ? 0.25f : 1);
    _startPower = Random::Range(1.0f, most);
    // The lower bound guarantees one member even where the quarter brings the upper bound of the
    // draw below 1.
    _currentPower = Clamp(_startPower, 1, game.IsIdleScene ? 10 : 50);
}

void HumanGroup::SetPower(float power) {
    if (power <= 0) return;
    _isPowerSet = true;
    _currentPower = _startPower = power;
}

void HumanGroup::GenerateHumans() {
    const bool staysInPlace = CpiManager::Instance().IsTarroxScene();
    // A drawn power ends at 50 at the latest, so only SetPower can make an army.
    if (staysInPlace && _currentPower >= ArmyPower) mCollider->SetEnabled(true);
    // Both lists get their room here, so that the hits that follow need not allocate.
    humans.reserve(CeilToInt(_currentPower));
    _picked.reserve(humans.capacity());
    // A fraction counts as a whole member: power 2.3 gives three, which agrees with the room
    // reserved above.
    for (int i = 0; float(i) < _currentPower; ++i) AddMember();
    // Done last, so that the members, already children of the crowd, move along with it.
    if (!staysInPlace) Object().SetLocalPosition(Object().LocalPosition() + axis::Back * StepBack);
}

void HumanGroup::AddMember() {
    const auto scatter = [](float x, float z) { return Vec3{Random::Range(-x, x), 0, Random::Range(-z, z)}; };
    ObjectPool& pool = LevelManager::Instance().GetOrAddPool(Random::Pick(_humanPrefabs)->Object());
    SceneObject& body = pool.Get(Position() + scatter(0.5f, 0.5f));
    body.SetParent(Object()).SetLocalScale(MemberScale).SetLocalRotation({});

    Human& human = *body.Get<Human>();
    humans.push_back(human);
    // Membership rests on this pointer as well as on the list; without it IsMember would turn the
    // newcomer down and no hit would pick it.
    human.humanGroup = this;
    human.Animator().speed = 1;
    human.mCollider->SetEnabled(true);
    if (!generateRandom) return;

    const bool turnsItself = human.isShooterThief && GameManager::Instance().IsIdleScene;
    // This replaces the rotation given above, and the scatter below comes on top of the half unit
    // from the pool call.
    body.SetLocalAngles({0, turnsItself ? 0 : 180, 0});
    body.SetLocalPosition(body.LocalPosition() + scatter(3, _currentPower >= ArmyPower ? 30 : 4));
}

void HumanGroup::DestroyHumans() {
    // Emptied in place, so that the list keeps its room for the next fill.
    _picked.swap(humans);
    humans.clear();
    for (const Ref<Human>& human : _picked) {
        // A corpse that is shrinking away has forgotten its crowd, but would still rise with it.
        if (!human || (human->humanGroup.Pointer() != this && !human->Object().IsUnder(Object()))) continue;
        // Forgotten before it is pooled, so that a stale entry for this body no longer passes for
        // a member here.
        human->humanGroup = {};
        human->PoolableObject().Destroy();
    }
    _picked.clear();
}

// Being shot

void HumanGroup::Hit(SceneObject& other) {
    PrepareFromTrigger(other);
    SoundManager::Play(&SoundManager::ThiefBulletHit);
}

// The answer is a list of its own, which the caller may keep while later hits overwrite `_picked`.
List<Ref<Human>> HumanGroup::GetHumans(Vec3 center, int count) const {
    List<Ref<Human>> nearest;
    PickNearest(center, count, nearest);
    return nearest;
}

void HumanGroup::PickNearest(Vec3 center, int count, List<Ref<Human>>& nearest) const {
    nearest.assign(humans.begin(), humans.end());
    // Dropped before the cut to `count`, or a body that has left the crowd would use up the place
    // of a living member.
    std::erase_if(nearest, [this](const Ref<Human>& human) { return !IsMember(human); });
    KeepLowest(nearest, count, [&](const Ref<Human>& human) { return Distance(human->Position(), center); });
}

void HumanGroup::KillNearest(Bullet& bullet, Reaction reaction) {
    // Picked into a list that the crowd keeps, since a full crowd is shot at many times a second.
    PickNearest(mCollider->NearestPoint(bullet.Position()), Victims(bullet), _picked);
    // The reaction names a virtual method of the base class, so the call lands in the human's own
    // override.
    HumanGroupExtesion::Process(_picked, *this, [&](Human& human) { (human.*reaction)(bullet); });
}

void HumanGroupExtesion::Process(const List<Ref<Human>>& humans, HumanGroup& humanGroup,
                                 const Function<void(Human&)>& action) {
    bool isFirst = true;
    for (const Ref<Human>& human : humans) {
        if (!human) continue;
        // The loop must therefore run over another list than the crowd's own, which shrinks here
        // with each victim.
        humanGroup.humans.Remove(human);
        // Released from the crowd, so that the body neither travels with it nor is pooled along
        // with it.
        human->Object().SetParent({});
        human->GetMoney();
        human->Die();
        // Only the first victim may spawn the explosion, so one hit shows one, however many it
        // kills.
        human->OnHitElementMode(std::exchange(isFirst, false));
        action(*human);
    }
    // Asked once after the loop, when the last victim has had its reaction.
    humanGroup.CheckIfAllHumansAreDead();
}

void HumanGroup::GenerateWeb(float damage, Vec3 center) {
    List<Ref<Human>>& caught = _picked;
    // Here the damage is itself the number of victims, since WeblinHit has already halved it. A
    // bullet of damage 10 catches five, and the web grows by 1.25 on top of the doubling.
    PickNearest(center, int(damage), caught);
    if (caught.empty()) return;

    Human& first = *caught.front();
    const Vec3 thrown = first.CatchInWeb(first.jointedWebBack->Object().LocalScale() * 2.0f * Human::WebGrowth(damage));
    // Worked out before anyone is processed, so that all the others head for one spot, just beyond
    // where the first is thrown.
    const Vec3 heap = first.Position() + thrown + axis::Forward;
    HumanGroupExtesion::Process(caught, *this, [&](Human& human) {
        // The first is already on its way from CatchInWeb. The rest cover four fifths of their
        // distance, so one that is 5 away moves 4 and they end up close together, not in one
        // point.
        if (&human != &first) tween::Move(human.Object(), 0.8f * (heap - human.Position()), 0.5f).Relative();
    });
}

void HumanGroup::WeblinHit(Bullet& bullet) {
    GenerateWeb(float(Victims(bullet)), mCollider->NearestPoint(bullet.Position()));
}

void HumanGroup::FerroxHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::FerroxHit);
}

void HumanGroup::GauntorHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::GauntorHit);
}

void HumanGroup::DuskarHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::DuskarHit);
}

void HumanGroup::RakkenHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::RakkenHit);
}

void HumanGroup::AegisorHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::AegisorHit);
}

void HumanGroup::MerculoHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::MerculoHit);
}

void HumanGroup::BruntHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::BruntHit);
}

void HumanGroup::VolterHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::VolterHit);
}

void HumanGroup::TidorHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::TidorHit);
}

void HumanGroup::MystaroHit(Bullet& bullet) {
    KillNearest(bullet, &BulletTarget::MystaroHit);
}

void HumanGroup::CheckIfAllHumansAreDead() {
    // Victims of a fever blast are not taken off the list there, so that path does not rely on
    // this check to stop the crowd.
    if (!humans.empty()) return;
    SetColliderOff();
    SetMoving(false);
    SoundManager::Play(&SoundManager::ThiefDeath);
    // The wait is started only on an active crowd.
    if (Object().IsActive()) Run(SendToPool());
}

/// As a sequence it ends when the crowd is pooled some other way, and so cannot reach into its next life.
Sequence HumanGroup::SendToPool() {
    co_await Seconds(5);
    _poolableObject->Destroy();
}

// Fever

void HumanGroup::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet && other.HasTag(Tags::FeverBullet))
        OnHitFeverMode(other.Position(), 350, 150, 3);
}

void HumanGroup::OnHitFeverMode(Vec3 contactPoint, float explosionPower, float upwardsModifier, float explosionRadius) {
    const bool staysInPlace = CpiManager::Instance().IsTarroxScene();
    List<Ref<Human>>& victims = _picked;
    if (staysInPlace) {
        victims = FrontRank();
    } else {
        victims.assign(humans.begin(), humans.end());
    }
    if (!staysInPlace) SetMoving(false);
    // In the marketing scene the collider stays on while full ranks fall, so that the next blast
    // finds the crowd. With 25 standing, the blasts take 10, 10 and 5, and the third turns it off.
    if (!staysInPlace || victims.Count() < FrontRankSize) SetColliderOff();

    const Vec3 origin{contactPoint.x, 1, contactPoint.z};
    for (const Ref<Human>& human : victims) {
        // Needed for the plain copy of the list above, which may still hold bodies that have left
        // the crowd.
        if (!IsMember(human)) continue;
        human->GetMoney();
        human->Die();
        human->OnHitElementMode(false);
        human->SetRagdoll(true);
        human->HipsRidigbody->AddExplosionForce(explosionPower, origin, explosionRadius, upwardsModifier,
                                                ForceMode::Impulse);
        // The rest of the crowd stands on in this scene, so its victims are let go one by one.
        if (staysInPlace) human->Object().SetParent({});
    }
}

List<Ref<Human>> HumanGroup::FrontRank() const {
    List<Ref<Human>> standing = humans;
    // Victims of earlier blasts can still be listed, so those whose animator is off are passed
    // over and the next rank moves up.
    std::erase_if(standing,
                  [this](const Ref<Human>& human) { return !IsMember(human) || !human->Animator().IsEnabled(); });
    // The row comes from the low end of z, so the lowest values are the front.
    KeepLowest(standing, FrontRankSize, [](const Ref<Human>& human) { return human->Position().z; });
    return standing;
}

void HumanGroup::SetColliderOff() {
    mCollider->SetEnabled(false);
    mCollider->isTrigger = false;
}

void HumanGroup::SetMoving(bool moving) {
    // A crowd without a mover is allowed and simply stays where it is.
    if (_autoMover) _autoMover->SetEnabled(moving);
}
