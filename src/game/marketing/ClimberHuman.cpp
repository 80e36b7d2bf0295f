/*
 * Sends the person up in one linear tween with the climb animation. When the tween ends, the dive
 * animation starts, the collider goes off and the object is destroyed after a delay that leaves
 * the dive time to show.
 */
#include "game/marketing/ClimberHuman.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/marketing/SimulationHuman.h"

using namespace engine;

namespace {
// Holds exactly only when both draws agree: rising 27 in the 17 / 1.5 = 11.3 seconds of another
// draw gives about 2.4.
constexpr float MetresPerSecond = 1.5f;
constexpr float DiveSeconds = 1;
}  // namespace

void ClimberHuman::StartClimb() {
    const Ref<SimulationHuman> human = Get<SimulationHuman>();
    if (human && human->_animator) human->_animator->SetTrigger("Climb");
    // Two draws, so that how high and how long vary apart.
    const float seconds = float(randomHeight()) / MetresPerSecond;
    const float height = float(randomHeight());
    tween::MoveY(Object(), Position().y + height, seconds).Eased(Ease::Linear).OnComplete([self = Ref(this)] {
        const Ref<SimulationHuman> diver = self->Get<SimulationHuman>();
        if (diver && diver->_animator) diver->_animator->SetTrigger("Dive");
        if (diver && diver->Collider) diver->Collider->SetEnabled(false);
        self->Object().Destroy(DiveSeconds);
    });
}
