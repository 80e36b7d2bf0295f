/*
 * Turns two flags into a socket's pictures, lock and frame. The frame and the plate's parent are
 * set as opposites, so one replaces the other.
 */
#include "game/pets/SocketLook.h"

#include "engine/ui/Image.h"

using namespace engine;

void SocketLook::UnSelect() {
    _selected->SetActive(false);
    SetActive(_bg->Object().Parent(), true);
}

void SocketLook::ShowLook(bool unlock, bool selected) {
    _bg->sprite = unlock ? _activeBg : _lockedBg;
    SetActive(_bg->Object().Parent(), !selected);
    _selected->SetActive(selected);
    _isLocked = !unlock;
    SetActive(_lockPng, _isLocked);
    _handPng->color = unlock ? Color{} : _lockedColor;
    _handPng->sprite = HandSprite;
}
