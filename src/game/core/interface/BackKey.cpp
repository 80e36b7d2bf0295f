/*
 * Clicks the front popup's way out when Escape is pressed, unless text entry is on or was at the
 * end of the last frame.
 */
#include "game/core/interface/BackKey.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"

using namespace engine;

void BackKey::OnFrame() {
    if (!Input::KeyPressed(Key::Escape) || _typing || Input::IsTextEntryOn()) return;
    if (const Ref<Button> close = FrontButtonNamed(WayOut)) close->Click();
}

void BackKey::OnLateFrame() {
    _typing = Input::IsTextEntryOn();
}
