#include "game/pets/Pet.h"

#include "game/runner/bullets/Bullet.h"

// Interim: nothing makes a pet yet. The pets' own rules replace this file.

Pet::Pet() = default;
float Pet::AdditiveDamage() const {
    return 1;
}
float Pet::AdditiveRange() const {
    return 1;
}
float Pet::AdditiveFireRate() const {
    return 1;
}
float Pet::Damage() const {
    return 0;
}
float Pet::Range() const {
    return 0;
}
float Pet::FireRate() const {
    return 1;
}
void Pet::StartFire() {}
void Pet::StopFire() {}
void Pet::FireEvent() {}
void Pet::Fire(float, bool) {}
void Pet::Move() {}
void Pet::Idle() {}
void Pet::Attack() {}
void Pet::SetAnimatorSpeed(float speed) {
    AnimatorSpeed = speed;
}
void Pet::GetLevel() {}
engine::Ref<Bullet> Pet::GenerateBullet() {
    return {};
}
void Pet::ResetPet() {}
void Pet::SendToPool() {}
engine::Sequence Pet::FireLoop() {
    co_return;
}
