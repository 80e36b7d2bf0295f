/*
 * Records the rate on the first frame and restores it at later enables; until then `_isSet` keeps
 * the default 0 from being written.
 */
#include "game/behaviours/EmitterRateReset.h"

#include "engine/render/effects/ParticleSystem.h"

void EmitterRateReset::OnFirstFrame() {
    if (!_particleSystem) _particleSystem = Get<engine::ParticleSystem>();
    _startRate = _particleSystem->settings.rate;
    _isSet = true;
}

void EmitterRateReset::OnEnable() {
    if (_isSet) _particleSystem->settings.rate = _startRate;
}
