/*
 * Sends climbers up from a list of points on a timer varied once at the start, taking its copies
 * from a HumanSpawner. Each turn picks a point, fetches a copy, seats it there and starts the
 * climb.
 */
#include "game/marketing/HumanSpawnerBuild.h"

#include "game/marketing/ClimberHuman.h"
#include "game/marketing/HumanSpawner.h"
#include "game/marketing/SimulationHuman.h"

using namespace engine;

namespace {
constexpr float ClimberScale = 3;
}

void HumanSpawnerBuild::OnFirstFrame() {
    InitialDelay += Random::Range(-InitialDelayOffset, InitialDelayOffset);
    SpawnRate += Random::Range(-SpawnRateOffset, SpawnRateOffset);
}

void HumanSpawnerBuild::OnFrame() {
    if (Time::Now() <= _nextSpawn + InitialDelay) return;
    _nextSpawn = Time::Now() + SpawnRate;
    SendHuman();
}

int HumanSpawnerBuild::GetRandomIndex() {
    // A new point must differ from the last, which one point cannot: it is used again.
    if (points.Count() < 2) return points.empty() ? -1 : 0;
    // Draws again until the index differs, which two or more points make possible. The initial -1
    // matches no point, so the first draw stands.
    int index = _lastSpawnedIndex;
    while (index == _lastSpawnedIndex) index = Random::Range(0, points.Count());
    return index;
}

void HumanSpawnerBuild::SendHuman() {
    const int index = GetRandomIndex();
    if (index < 0) return;  // Nowhere to climb from.
    // Stored before the copy is fetched, so a point counts as used even when no person comes back.
    _lastSpawnedIndex = index;
    const Ref<SceneObject> person = humanSpawner->GetRandomHuman();
    if (!person) return;
    person->SetLocalScale(ClimberScale);
    person->SetParent(points[index], Keep::Local);
    person->SetLocalPosition({}).SetLocalRotation({});
    person->Get<SimulationHuman>()->moneyAmount = moneyAmount;
    person->Get<ClimberHuman>()->StartClimb();
}
