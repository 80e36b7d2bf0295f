#include "game/marketing/TimedSpawner.h"

using namespace engine;

void TimedSpawner::OnFirstFrame() {
    InitialDelay += Random::Range(-InitialDelayOffset, InitialDelayOffset);
    SpawnRate += Random::Range(-SpawnRateOffset, SpawnRateOffset);
}

void TimedSpawner::OnFrame() {
    // As written: each wait is the rate and the initial delay together.
    if (Time::Now() <= _nextSpawn + InitialDelay) return;
    _nextSpawn = Time::Now() + SpawnRate;
    SendHuman();
}
