/*
 * One update callback, picked by `UpdateMode`, turns the object and then moves it: towards the
 * target outside the city, or straight ahead in the city while a game is in progress. The first
 * frame records the rest position and then the offset, both of which the position step reads.
 */
#include "game/behaviours/Follower.h"

#include "game/core/flow/GameManager.h"

using namespace engine;

namespace {

constexpr float DefaultLag = 0.8f;
constexpr float CitySpeed = 15;

}  // namespace

void Follower::StartFollowing() {
    FollowPosition = true;
    SetInitialPosition();
}

void Follower::Initialization() {
    SetInitialPosition();
    SetOffset();
}

void Follower::OnFrame() {
    if (UpdateMode == Modes::Frame && Target) Follow();
}

void Follower::OnPhysicsStep() {
    if (UpdateMode == Modes::PhysicsStep) Follow();
}

void Follower::OnLateFrame() {
    if (UpdateMode == Modes::LateFrame) Follow();
}

void Follower::SetInitialPosition() {
    // In world space, axes that are not followed are held at this position. StartFollowing takes
    // it afresh, so a resumed follower keeps its present place on them.
    _initialPosition = Position();
}

void Follower::SetOffset() {
    if (!Target || dontSetOffset) return;
    const Vec3 distance = Position() - Target->Position();
    if (AddInitialDistanceXToXOffset) Offset.x = distance.x;
    if (AddInitialDistanceYToYOffset) Offset.y = distance.y;
    Offset.z = AddInitialDistanceZToZOffset ? distance.z : Offset.z - DefaultLag;
}

void Follower::Follow() {
    FollowTargetRotation();

    // In the city nothing is followed: a battle carries everything straight ahead.
    const GameManager& game = GameManager::Instance();
    if (!game.IsIdleScene) {
        FollowTargetPosition();
    } else if (game.IsGameInProgress()) {
        Object().MoveLocal(axis::Forward * (CitySpeed * Time::Delta()));
    }
}

void Follower::FollowTargetRotation() {
    if (!Target || !FollowRotation) return;
    const Quat goal = Target->Rotation();
    const float share = Time::Delta() * FollowRotationSpeed;
    Object().SetRotation(InterpolateRotation ? Slerp(Object().Rotation(), goal, share) : goal);
}

void Follower::FollowTargetPosition() {
    if (!Target || !FollowPosition) return;
    const bool inWorld = Type == FollowType::World;
    const Vec3 here = inWorld ? Position() : Object().LocalPosition();
    const Vec3 rest = inWorld ? _initialPosition : here;

    Vec3 goal = Target->Position() + Offset;
    if (!FollowPositionX) goal.x = rest.x;
    if (!FollowPositionY) goal.y = rest.y;
    if (!FollowPositionZ) goal.z = rest.z;

    const Vec3 step = Normalized(goal - here) * StepFor(Distance(here, goal));
    if (inWorld) {
        Object().Move(step);
    } else {
        Object().MoveLocal(step);
    }
}

float Follower::StepFor(float distance) const {
    // With 0.02 seconds and a speed of 10 the share is 0.2, so a gap of 5 gives a step of 1. The
    // clamp stops a long frame from overshooting.
    float step = InterpolatePosition ? distance * Clamp01(Time::Delta() * FollowPositionSpeed) : distance;
    if (UseMinimumDistanceBeforeFollow && distance - step < MinimumDistanceBeforeFollow) step = 0;
    // Comes last, so the maximum wins over the minimum: with a maximum of 3, the 4 left over from
    // that gap raises the step to 2.
    if (UseMaximumDistance && distance - step >= MaximumDistance) step = distance - MaximumDistance;
    return step;
}
