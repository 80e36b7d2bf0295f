#include "game/merge/panels/HandSocket.h"

#include "engine/ui/Image.h"

void HandSocket::Unlock(bool unlock, bool selected) {
    SetActive(_selected, selected);
    SetActive(_lockPng, !unlock);
    _handPng->color = unlock ? engine::Color{} : _lockedColor;
}
