/*
 * Turns a bullet's touch on this part into a bullet hit, a call for boss damage, a spark and a
 * sound, all within one trigger callback.
 */
#include "game/marketing/BulletCollider.h"

#include "engine/Physics.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/Boss.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"

using namespace engine;

void BulletCollider::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Bullet) return;
    if (const Ref<Bullet> bullet = other.Get<Bullet>()) bullet->OnHit();
    boss->GetDamage(howmuchDamageTaken);

    // A part that takes no damage only sparks, and the player hears that the shot was wasted.
    const bool hurts = howmuchDamageTaken > 0;
    // Damage goes to the linked boss, but the spark templates come from the shared instance, so
    // both must be set before a bullet lands.
    const Boss& scene = *Boss::instance;
    const Ref<SceneObject> effect = hurts ? scene.bulletcritParticle : scene.bulletHitParticle;
    LevelManager::Instance().GetOrAddPool(effect).Get(other.Position() + Vec3(0, 0, -1)).SetLocalScale(hurts ? 10 : 5);
    SoundManager::Play(hurts ? &SoundManager::MonsterHit : &SoundManager::MonsterWrongHit);
}
