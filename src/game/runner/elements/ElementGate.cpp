/*
 * A touch from the Player layer goes to the shared parent, which shuts the gate colliders and
 * starts that gate's element.
 */
#include "game/runner/elements/ElementGate.h"

#include "engine/Physics.h"
#include "game/runner/Layers.h"
#include "game/runner/elements/ElementModeManager.h"

using namespace engine;

void ElementGateParent::DisableElementGateColliders(int elementLevel) {
    SetColliders(false);
    _elementLevelforPlayer = elementLevel;
    // Gates number the elements one higher than the manager does: a gate of 3 asks for level 2,
    // ice.
    Run(ElementModeManager::Instance().EnableElementMode(_elementLevelforPlayer - 1));
}

void ElementGateParent::SetColliders(bool enabled) {
    for (const Ref<BoxCollider>& collider : _ElementGateColliders) collider->SetEnabled(enabled);
}

void ElementGate::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Player) _ElementGateParent->DisableElementGateColliders(_elementLevel);
}
