/*
 * Looks up the reaction for the hero who fired a bullet, runs it, and only then lets the bullet
 * finish its hit, so that the reaction still finds it live.
 */
#include "game/runner/targets/BulletTarget.h"

#include "game/runner/bullets/Bullet.h"

using namespace engine;

bool BulletTarget::PrepareFromTrigger(SceneObject& other) {
    const Ref<Bullet> bullet = other.Get<Bullet>();
    if (!bullet) return false;
    bulletHit = GetAction(bullet->SuperHeroType);
    bulletHit(*bullet);
    bullet->OnHit();
    return true;
}

BulletTarget::BulletHit BulletTarget::GetAction(SuperHeroType type) {
    // Indexed by SuperHeroType, so the order here must follow that enum's values and not the order
    // of the declarations.
    static constexpr std::array<Reaction, UnlockableHeroCount> ByHero{
        &BulletTarget::WeblinHit,  &BulletTarget::GauntorHit, &BulletTarget::FerroxHit,  &BulletTarget::RakkenHit,
        &BulletTarget::VolterHit,  &BulletTarget::BruntHit,   &BulletTarget::MerculoHit, &BulletTarget::DuskarHit,
        &BulletTarget::AegisorHit, &BulletTarget::TidorHit,   &BulletTarget::MystaroHit};
    const int hero = int(type);
    return {this, hero >= 0 && hero < UnlockableHeroCount ? ByHero[hero] : &BulletTarget::PushMissMessage};
}

void BulletTarget::PushMissMessage(Bullet&) {
    Log::Info("BulletType is Null");
}
