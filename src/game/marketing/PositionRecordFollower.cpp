#include "game/marketing/PositionRecordFollower.h"

#include "game/marketing/PositionRecorder.h"

using namespace engine;

void PositionRecordFollower::OnLateFrame() {
    if (!Target) return;
    const int recorded = int(Target->PositionHistory().size());
    const int delay = recorded > 0 ? Delay % recorded : 0;
    // With nothing recorded yet, or no delay, the goal is where the recorder stands.
    const Vec3 goal = delay != 0 ? Target->PositionAgo(delay - 1) : Target->Position();
    const Quat turn = delay != 0 ? Target->RotationAgo(delay - 1) : Target->Object().Rotation();
    const Vec3 back(0, 0, 0.5f * float(Delay));
    Object().SetPosition(Lerp(Position(), goal - back, 0.5f)).SetRotation(Slerp(Object().Rotation(), turn, 0.5f));
}
