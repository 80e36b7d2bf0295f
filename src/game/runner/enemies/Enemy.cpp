/*
 * Gives a human body the behaviour of a wave enemy. Health is kept on the body alone: this code
 * reads it for the bar, lowers it on a hit and pays coins once it reaches zero. Waking records the
 * full health against which the bar is measured, and stopping writes that figure back to the body.
 */
#include "game/runner/enemies/Enemy.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/runner/Layers.h"
#include "game/runner/targets/Human.h"

using namespace engine;

float Enemy::Health() const {
    return Human->Health;
}

void Enemy::OnEnable() {
    IsMoving = true;
    StartHealth = Health();
    HealthSlider->Object().Parent()->SetActive(true);
    AnimationPlay("Walk");
}

void Enemy::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::PlayerWall)) Human->SetAutoMover(false);
}

void Enemy::UpdateSlider() {
    HealthSlider->SetValue(Health() / StartHealth);
    // Hidden at full health and at zero; 30 left of 40 shows the bar at 0.75.
    HealthSlider->Object().SetActive(Health() != StartHealth && Health() > 0);
}

void Enemy::AnimationPlay(std::string_view animString) {
    if (EnemyAnimator) EnemyAnimator->SetTrigger(animString);
}

Sequence Enemy::AttackRoutine() {
    co_await NextFrame();
    AnimationPlay("Victory");
}

void Enemy::StopAllActivities() {
    IsMoving = false;
    Human->Health = StartHealth;
    HealthSlider->Object().Parent()->SetActive(false);
    std::exchange(attackCoroutine, {}).Stop();
}

void Enemy::GetHit(float damage) {
    Human->Health -= damage;
    if (Health() <= 0) Die();
}

void Enemy::Die() {
    int& coins = DataManager::Instance().Coins;
    // The cast drops the fraction, so a CoinValue of 2.9 adds 2.
    coins = AddSaturated(coins, int(CoinValue));
}

void Enemy::ShowDamage(float damage) {
    constexpr float Height = 1.5f, Rise = 0.5f, Duration = 0.5f;
    Text& text = *DamageText;
    SceneObject& label = text.Object();
    // The last number is finished first, or its ending would hide this one early.
    tween::Complete(label);
    tween::Complete(text);
    text.text = FormatNumber(damage, "0");
    // The completed tweens left the label at alpha 0.25 and height 2, so both are reset before the
    // new number rises from 1.5.
    text.color.a = 1;
    label.SetLocalPosition({0, Height, 0}).SetActive(true);
    tween::MoveLocalY(label, Height + Rise, Duration).Eased(Ease::Linear);
    tween::Fade(text, 0.25f, Duration).Eased(Ease::InSine);
    tween::Wait(label, Duration).Unscaled().OnComplete(&label, [&label] { label.SetActive(false); });
}

void SmallEnemy::OnFrame() {
    Move();
    UpdateSlider();
    CheckRay();
}
