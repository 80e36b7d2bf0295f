/*
 * Passes a clip's hit event on to the boss's shake.
 */
#include "game/marketing/AnimEvent.h"

#include "game/marketing/Boss.h"

void AnimEvent::HitEffect() {
    boss->screenShakeHitFeedback.Play();
}
