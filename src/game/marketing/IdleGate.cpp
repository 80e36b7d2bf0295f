#include "game/marketing/IdleGate.h"

using namespace engine;

bool IdleGate::Pass() {
    if (_passed) return false;
    _passed = true;
    if (front) {
        tween::Kill(*front);
        tween::PunchScale(*front, Vec3(0.12f), SinkSeconds);
        tween::MoveLocalY(*front, -sinkDepth, SinkSeconds).Eased(Ease::InBack);
    }
    return true;
}

void IdleGate::StandUp() {
    _passed = false;
    if (!front) return;
    tween::Kill(*front);
    front->SetLocalPosition({}).SetLocalScale(1);
}
