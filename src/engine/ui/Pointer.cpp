/*
 * Looks from the control up to the root, where any enabled group that is switched off overrules
 * the control's own switch.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Control::IsInteractable() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace engine
