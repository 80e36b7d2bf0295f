#include "game/runner/boss/HandRotationFollower.h"

using namespace engine;

void HandRotationFollower::OnFrame() {
    const Quat goal = LookRotation(_lookAtPoint - Position());
    Object().SetRotation(Slerp(Object().Rotation(), goal, LookSpeed * Time::Delta()));
}
