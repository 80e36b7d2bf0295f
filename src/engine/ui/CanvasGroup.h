#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or locks an object and everything under it. Nested groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;  ///< When off, taps go through to what lies behind.
};

/// Hides whatever of its descendants lies outside its `UiRect`, from the eye and from the pointer.
class Mask : public Component {
public:
    float cornerRadius = 0;
};

}  // namespace engine
