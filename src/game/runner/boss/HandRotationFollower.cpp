/*
 * Remembers the last point raised by PointDetector and keeps turning its object towards it, even
 * between events.
 */
#include "game/runner/boss/HandRotationFollower.h"

#include "game/runner/boss/PointDetector.h"

using namespace engine;

void HandRotationFollower::OnEnable() {
    PointDetector::OnClick.Join(this, &HandRotationFollower::UpdateHandRotation);
}

void HandRotationFollower::OnDisable() {
    PointDetector::OnClick.Leave(this);
}

void HandRotationFollower::OnFrame() {
    const Quat goal = LookRotation(_lookAtPoint - Position());
    // With LookSpeed 5 and 0.02 seconds a frame, this turns a tenth of the remaining way, so it
    // slows near the goal.
    Object().SetRotation(Slerp(Object().Rotation(), goal, LookSpeed * Time::Delta()));
}
