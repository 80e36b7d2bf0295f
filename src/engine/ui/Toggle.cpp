/*
 * Reports a state only when it differs, and matches both looks to it late in the frame.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) != on) onChange.Raise(on);
}

void Toggle::OnLateFrame() {
    SetActive(onLook, isOn);
    SetActive(offLook, !isOn);
}

}  // namespace engine
