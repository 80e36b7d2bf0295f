/*
 * Copies random templates on a timer and sends each copy running sideways. The first frame varies
 * the delay and the rate once, and these values then hold for the spawner's life. OnFrame checks
 * the clock and calls SendHuman.
 */
#include "game/marketing/HumanSpawner.h"

#include "game/marketing/SimulationHuman.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace {
constexpr float SideTurn = 90;
}

void HumanSpawner::OnFirstFrame() {
    InitialDelay += Random::Range(-InitialDelayOffset, InitialDelayOffset);
    SpawnRate += Random::Range(-SpawnRateOffset, SpawnRateOffset);
}

void HumanSpawner::OnFrame() {
    // As written: each wait is the rate and the initial delay together.
    if (Time::Now() <= _nextSpawn + InitialDelay) return;
    // With a rate of 0.5 and a delay of 1, a person sent at second 10 makes this 10.5, and the
    // next goes after 11.5.
    _nextSpawn = Time::Now() + SpawnRate;
    SendHuman();
}

void HumanSpawner::SendHuman() {
    const Ref<SceneObject> person = GetRandomHuman();
    if (!person) return;
    if (const Ref<Human> runner = person->Get<Human>()) runner->RemoveComponent();
    const Vec3 at = Position();
    person->SetPosition({at.x, at.y, Random::Range(at.z - zOffset, at.z + zOffset)});
    person->SetRotation(Euler(0, IsLeftSide ? SideTurn : -SideTurn, 0));
    SimulationHuman& human = *person->Get<SimulationHuman>();
    human.moneyAmount = moneyAmount;
    human.StartRun(IsLeftSide ? axis::Right : axis::Left);
}

Ref<SceneObject> HumanSpawner::GetRandomHuman() {
    if (Prefabs.empty()) return {};
    return Prefabs[Random::Range(0, Prefabs.Count())]->Copy(Object());
}
