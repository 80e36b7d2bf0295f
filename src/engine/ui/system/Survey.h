#pragma once

#include <span>

#include "engine/ui/paint/QuadWriter.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;
class UiRect;

/// One thing on a canvas that shows or catches taps, with all that it inherits from the objects above it.
struct UiElement {
    SceneObject* object = nullptr;
    const Canvas* canvas = nullptr;  ///< The outermost.
    const UiRect* rect = nullptr;
    Graphic* graphic = nullptr;  ///< None for an object that is only there to be tapped.
    Look look;
    const SceneObject* maskObject = nullptr;  ///< Whose space the look's clip is in.
    bool catchesPointer = true;
    int sortOrder = 0;
    int place = 0;  ///< In the walk.

    /// False when its rectangle lies well outside the screen or its mask.
    bool MayShow() const;
};

/// The active canvases' trees as one flat list, from the back to the front. Good until objects are next changed.
class Survey {
public:
    void Clear() { _elements.clear(); }
    void Add(const Canvas& outermost);
    void Sort();

    std::span<const UiElement> Elements() const { return _elements; }
    /// The topmost object that catches taps there.
    SceneObject* ObjectAt(Vec2 screenPoint) const;

private:
    void Walk(SceneObject& object, UiElement inherited);

    std::vector<UiElement> _elements;
};

}  // namespace engine
