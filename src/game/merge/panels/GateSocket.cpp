/*
 * Paints a gate's picture, background and glow in locked or unlocked colours; while locked, the
 * picture is black and the text hidden.
 */
#include "game/merge/panels/GateSocket.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void GateSocket::CheckIfLocked(bool unlocked) {
    GateSprite->color = unlocked ? Color{} : Color{0, 0, 0};
    bgSprite->color = unlocked ? _unlockedColor : _lockedColor;
    bottomGlow->color = unlocked ? _unlockedBottomGlowColor : _lockedBottomColor;
    gateText->color = Color{}.WithAlpha(unlocked ? 1 : 0.5f);
    SetActive(gateText, unlocked);
}
