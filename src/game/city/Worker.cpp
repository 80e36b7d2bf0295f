#include "game/city/Worker.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace {

/// Each worker wanders its own way.
uint64_t workersSeen = 0;

}  // namespace

void Worker::OnEnable() {
    // A worker taken again from its pool greets the city first, wherever its last walk was going.
    _draws = Generator(0x5EED + ++workersSeen);
    _shown = {};
    Run(Greet());
}

Sequence Worker::Greet() {
    isWaving = true;
    if (agent) agent->ResetPath();
    Show("Wave");
    co_await Seconds(WaveSeconds);
    isWaving = false;
    SetRandomDestination();
}

void Worker::OnFrame() {
    if (isWaving) return StandOnGround();
    if (!agent) return;
    Show(agent->HasPath() ? "Walk" : "Idle");
    if (agent->PathPending() || agent->RemainingDistance() > targetDistanceThreshold || !agent->IsOnNavMesh()) return;
    SetRandomDestination();
}

bool Worker::SetRandomDestination() {
    if (!agent) return false;
    // Draws that miss the ground are tried again in the next frame, so a worker far from any ground costs a few
    // draws a frame and never holds the game.
    for (int draw = 0; draw < DrawsPerFrame; ++draw) {
        const Vec3 point = Position() + _draws.InSphere() * walkRadius;
        const std::optional<Vec3> ground = NavMeshSurface::SamplePosition(point, walkRadius);
        if (ground && agent->SetDestination(*ground)) return true;
    }
    return false;
}

void Worker::StandOnGround() {
    // He is put where his hut stands, or beside it, at the foot of the square rather than on its floor.
    constexpr float Reach = 1;
    const Vec3 at = Position();
    if (const std::optional<Vec3> ground = NavMeshSurface::SamplePosition(at, Reach); ground && ground->y != at.y)
        Object().SetPosition({at.x, ground->y, at.z});
}

void Worker::Show(std::string_view move) {
    if (!animator || _shown == move) return;
    _shown = move;
    animator->CrossFade(move, 0.15f);
}
