// What touches a human, and each hero's way with one.

#include "engine/Physics.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/cards/CardManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/fever/FeverHit.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/Human.h"
#include "game/runner/targets/HumanGroup.h"
#include "game/slicing/SliceableHuman.h"

using namespace engine;

namespace {

constexpr float KnockSpeed = 18;
constexpr Vec3 Toss = axis::Up * 15.0f;
constexpr float WebSeconds = 0.2f;

}  // namespace

// The other object's layer alone decides, and at most one of the three reactions runs.
void Human::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet) {
        OnBullet(other);
    } else if (other.Layer() == Layers::TNT) {
        OnBlast(other.Position());
    } else if (other.Layer() == Layers::Player) {
        OnRow();
    }
}

void Human::OnBullet(Collider& other) {
    SceneObject& bullet = other.Object();
    const bool inCity = GameManager::Instance().IsIdleScene;
    // On the road a crowd decides together who falls, whichever member was touched. In the city
    // each member answers for its own health, so the bullet goes on below.
    if (humanGroup && !inCity) {
        // The crowd's own collider catches fever bullets.
        if (!bullet.HasTag(Tags::FeverBullet)) humanGroup->Hit(bullet);
        return;
    }
    // Comes before any wear, since a fever hit ignores health and loot altogether.
    if (IsFeverHit(bullet)) return OnHitFeverMode(other.NearestPointOfBounds(Position()));

    // Health is still that from before this hit, so for a thief with loot 1 or less means that
    // this bullet is the last.
    if (Health <= 1 || isShooterThief) OnHitElementMode(true);
    if (CarriesLoot()) {
        WearDownThief(bullet);
    } else if (inCity) {
        WearDownEnemy(bullet);
    } else {
        // A single human without loot dies of its first bullet on the road, whatever its health.
        GetMoney();
        Die();
        PrepareFromTrigger(bullet);
    }
    SoundManager::Play(&SoundManager::ThiefBulletHit);
}

void Human::WearDownThief(SceneObject& other) {
    constexpr float CloseSeconds = 0.1f;
    // Each bullet takes one, however strong it is: a thief with health 3 falls to the third. The
    // hero's own reaction waits for that last one.
    Health -= 1;
    BagGetHit();
    if (const auto bullet = other.Get<Bullet>()) bullet->OnHit();
    if (Health > 0) return;

    Die();
    if (isMotocyleThief && motocycle) {
        TweenExtension::CloseBounce(*motocycle, CloseSeconds);
        LevelManager::Instance().GetOrAddPool(motocycleBlast).Get(motocycle->Position());
    }
    GetMoney();
    for (const Ref<SkinnedMeshRenderer>& bag : BagSkinnedMeshs)
        TweenExtension::CloseBounce(bag->Object(), CloseSeconds);
    PrepareFromTrigger(other);
}

void Human::WearDownEnemy(SceneObject& other) {
    const Ref<Bullet> bullet = other.Get<Bullet>();
    // Anything on the bullet layer without a Bullet has no damage to give and is ignored.
    if (!bullet) return;
    const Ref<CardManager> cards = CardManager::Instance;
    const float luck = Random::Range(0.0f, 100.0f);
    // The chance is in percent: at 20, a draw below 20 adds the critical damage. A bullet of 4
    // with a critical 3 then takes 7, and without cards always 4.
    Health -= bullet->Damage + (cards && luck < cards->CardsCritChance() ? cards->CardsCritDamage() : 0);
    bullet->OnHit();
    if (Health > 0) return;

    Die();
    GetMoney();
    PrepareFromTrigger(other);
}

void Human::OnBlast(Vec3 position) {
    // A corpse can still be touched by a blast, and must not be paid for or thrown a second time.
    if (_isDead) return;
    Die();
    SetRagdoll(true);
    // Read after Die, so Die has to leave the crowd's pointer in place.
    if (humanGroup) {
        GetMoney();
        humanGroup->humans.Remove(this);
        Object().SetParent({});  // Or it would rise again with the crowd, when that is next taken from its pool.
    }
    SpillLoot();
    Knock(position, Toss);
}

void Human::OnRow() {
    // Both flags must be unspent, so a whole crowd bounces the row once, however many of its
    // members touch it.
    if (!canRebound || (humanGroup && !humanGroup->canRebound)) return;
    canRebound = false;
    if (humanGroup) humanGroup->canRebound = false;

    const GameManager& game = GameManager::Instance();
    // In the city the flags are used up all the same, but the player is neither thrown back nor
    // weakened.
    if (game.IsIdleScene) return;
    game.Player->Rebound(false);
    game.Player->DebuffPlayer();
}

// The heroes

void Human::WeblinHit(Bullet& bullet) {
    const Ref<SceneObject> parent = Object().Parent();
    // In marketing mode a body under a moving parent is released first, or the parent's motion
    // would be added to the throw.
    if (CpiManager::Instance().CpiModeActive && parent && parent->Get<AutoMover>()) Object().SetParent({});

    const bool isThief = CarriesLoot() || isTruckThief || isShooterThief;
    // Measured from the web that is never shown, so that webs of earlier lives do not add up.
    // Damage 10 gives 1.5 times that scale for a thief and 2.25 times for others.
    const Vec3 thrown = CatchInWeb(jointedWeb->Object().LocalScale() * WebGrowth(bullet.Damage) * (isThief ? 1 : 1.5f));
    tween::Move(Object(), 0.8f * (thrown + axis::Forward), 0.5f).Relative();
    SetRigidBodiesKinematic(true);
}

void Human::FerroxHit(Bullet&) {
    Pop(0.1f);
    ShowEffect(SuperHeroType::Ferrox, Position() + axis::Up);
    SetRigidBodiesKinematic(true);
}

void Human::GauntorHit(Bullet&) {
    Vanish(SuperHeroType::Gauntor);
}

void Human::DuskarHit(Bullet&) {
    Vanish(SuperHeroType::Duskar);
}

void Human::MerculoHit(Bullet&) {
    Vanish(SuperHeroType::Merculo);
}

void Human::TidorHit(Bullet&) {
    Vanish(SuperHeroType::Tidor);
}

void Human::MystaroHit(Bullet&) {
    Vanish(SuperHeroType::Mystaro);
}

void Human::RakkenHit(Bullet& bullet) {
    Cut(bullet);
}

void Human::AegisorHit(Bullet& bullet) {
    Pop(0);
    Fling(SuperHeroType::Aegisor, bullet.Position(), Toss);
}

void Human::BruntHit(Bullet& bullet) {
    Fling(SuperHeroType::Brunt, bullet.Position(), axis::Up * 25.0f);
}

void Human::VolterHit(Bullet& bullet) {
    Fling(SuperHeroType::Volter, bullet.Position(), Toss + axis::Forward * 10.0f);
}

float Human::WebGrowth(float damage) {
    // Runs from 1 at no damage through 1.5 at 10 to 2 at 20, and stays there for more.
    return 1 + 0.05f * Clamp(damage, 0, 20);
}

Vec3 Human::CatchInWeb(Vec3 webScale) {
    SkinnedMeshRenderer& web = *jointedWebBack;
    // Set before the bounce starts, so that the web opens at its new size.
    web.Object().SetLocalScale(webScale);
    web.SetEnabled(true);
    TweenExtension::Bounce(web.Object(), WebSeconds, Ease::Linear);
    // The tween holds a reference to the renderer, which must live until the web has closed.
    tween::Value(web, 0.0f, 100, WebSeconds, [&web](float weight) { web.SetBlendShapeWeight(0, weight); });

    const Vec3 thrown = axis::Forward * Random::Range(1.7f, 2.3f);
    tween::Jump(Object(), thrown, 0.1f, 1, 0.5f).Relative();
    // Handed back because it is drawn at random, and callers need the same throw to line up their
    // own moves.
    return thrown;
}

void Human::Cut(Bullet& bullet) {
    sliceableHuman->PerformCut({0, 0, bullet.ShootSide == ShootSide::Left ? -30 : 30}, false);
    // The whole body goes back at once, so the cut has to come first.
    PoolableObject().Destroy();
}

/// The victim of an element stays, to be seen burning, frozen or struck.
void Human::Pop(float seconds) {
    if (!ElementModeManager::Instance().IsInElementMode()) TweenExtension::CloseBounce(Object(), seconds);
}

void Human::Vanish(SuperHeroType hero) {
    Pop(0);
    ShowEffect(hero, Position());
    SetRigidBodiesKinematic(true);
}

void Human::Fling(SuperHeroType hero, Vec3 from, Vec3 extra) {
    // The ragdoll comes before the knock, so that the push meets a body that is already loose.
    SetRagdoll(true);
    ShowEffect(hero, Position());
    Knock(from, extra);
}

void Human::Knock(Vec3 from, Vec3 extra) {
    Vec3 away = Normalized(Position() - from);
    // Cut off after normalizing, so a hit from above presses nobody into the road but pushes less
    // sideways: (0.6, -0.8, 0) becomes (0.6, 0, 0), a speed of 10.8 instead of 18 before `extra`.
    away.y = std::max(away.y, 0.0f);
    HipsRidigbody->AddForce(KnockSpeed * away + extra, ForceMode::VelocityChange);
}

void Human::ShowEffect(SuperHeroType hero, Vec3 position) {
    // Without an effect for this hero nothing is shown, and the hit goes on as usual.
    if (const auto effect = PrefabManager::Instance->GetVFX(RequestSource::Human, hero)) effect->SetPosition(position);
}
