/*
 * Switches the run's element on and maps it to a colour.
 */
#include "game/runner/elements/ElementModeManager.h"

using namespace engine;

// A level left over from a disabled mode has no effect, as each test also needs the mode flag.
Color ElementModeManager::GetElementColor() const {
    if (FireMode()) return _fireColor;
    if (IceMode()) return _iceColor;
    if (LightningMode()) return _lightningColor;
    return {1, 0, 0};
}

Sequence ElementModeManager::EnableElementMode(int elementModeLevel) {
    _isInElementMode = true;
    _elementLevel = elementModeLevel;
    co_await Seconds(0);
}
