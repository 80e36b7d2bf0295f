/*
 * Switches a whole list of particle systems on or off in one call.
 */
#include "game/runner/fever/FeverParticles.h"

#include "engine/render/effects/ParticleSystem.h"

void FeverParticles::Show(bool shown) const {
    for (const engine::Ref<engine::ParticleSystem>& system : FeverParticleList) engine::SetActive(system, shown);
}
