/*
 * Passes a tap on the collider to the panel, if one exists.
 */
#include "game/city/Stand.h"

#include "game/city/SpecialMissionPanel.h"

void Stand::OnColliderPressed() {
    if (SpecialMissionPanel::Instance) SpecialMissionPanel::Instance->TapStand(index);
}
