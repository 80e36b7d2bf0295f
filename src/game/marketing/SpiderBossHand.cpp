/*
 * Steps a hand up or down a list of models at each gate and ends the run when it would drop below
 * the first. The index starts at -1, so the step up made on creation lands on model 0. After a
 * contact, a lock drops further ones until its scheduled release.
 */
#include "game/marketing/SpiderBossHand.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/GameStateName.h"
#include "game/runner/Layers.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/hands/HeroHands.h"
#include "game/runner/player/Player.h"

using namespace engine;

void SpiderBossHand::ChangeHand(bool upgrade) {
    handIndex += upgrade ? 1 : -1;
    // A minus gate at model 0 gives -1: the index returns to 0 and the run ends.
    if (handIndex < 0) {
        handIndex = 0;
        GameManager& game = GameManager::Instance();
        game.SwitchState(GameStateName::GameOver);
        game.Player->GameOver();
    }
    if (hands.empty()) return;  // A hand that carries its rockets without models of its own.
    // With four models, a plus gate at index 3 gives 4, which is held at 3.
    if (handIndex >= int(hands.size())) handIndex = int(hands.size()) - 1;
    SetActive(hands, false);
    SetActive(hands[handIndex], true);
    // Needs an animator at the same index as the model.
    if (const Ref<SpiderHand> hand = GetInParent<SpiderHand>()) hand->Animator = handAnims[handIndex];
}

void SpiderBossHand::OnFrame() {
    // A hand with fewer models has no rockets to carry; one with none keeps what its scene set.
    if (!hands.empty()) shootRocket = hands.HasIndex(RocketModel) && hands[RocketModel]->IsActiveSelf();
}

void SpiderBossHand::DisableRockets() {
    SetActive(rocketsToClose, false);
}

void SpiderBossHand::OnTriggerEnter(Collider& other) {
    if (gateTriggered) return;
    gateTriggered = true;
    Schedule(GateLockSeconds, &SpiderBossHand::DisableGateTriggered);
    if (other.Layer() != Layers::Gate) return;

    tween::RotateLocal(Object(), {0, 360, 0}, 0.5f, tween::Turn::Past360);
    const Ref<Gate> gate = other.GetInParent<Gate>();
    // A count of zero, or an object with no Gate above it, steps the hand up.
    const bool minus = gate && gate->GateCount() < 0;
    ChangeHand(!minus);
    if (const Ref<ParticleSystem> burst = minus ? minusGateParticle : plusGateParticle) {
        burst->Object().SetPosition(Position());
        burst->Play();
    }
}
