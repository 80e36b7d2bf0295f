/*
 * Listens for ended shots only while enabled, and gives each one its own copy of the template,
 * which is destroyed after two seconds.
 */
#include "game/marketing/SimulationBulletParticle.h"

#include "game/runner/boss/PointDetector.h"

using namespace engine;

void SimulationBulletParticle::OnEnable() {
    PointDetector::OnBulletDie.Join(this, &SimulationBulletParticle::SpawnParticle);
}

void SimulationBulletParticle::OnDisable() {
    PointDetector::OnBulletDie.Leave(this);
}

void SimulationBulletParticle::SpawnParticle(Vec3 position) {
    constexpr float Seconds = 2;
    if (Particle) Particle->Copy(position, {}, Object()).Destroy(Seconds);
}
