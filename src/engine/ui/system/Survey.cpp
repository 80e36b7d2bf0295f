/*
 * Flattens canvas trees into one list for painting and for finding what the pointer is over. Add
 * walks a tree with parents before children, handing tint, clip and sort order down by value; Sort
 * then puts the list from back to front, and ObjectAt reads it from the end. The order of calls is
 * Clear, Add for each outermost canvas, Sort, and only then reading. The elements point into the
 * live scene and own nothing.
 */
#include "engine/ui/system/Survey.h"

#include "engine/Ui.h"
#include "engine/render/camera/Camera.h"

namespace engine {
namespace {

constexpr float Overhang = 32;  // How far shadows and outlines may reach beyond a rectangle.
constexpr Color HeldTint{0.93f, 0.93f, 0.93f};

// The result is in the mask's own space. An outer clip from 0 to 100 and a mask from 50 to 150 on
// the same plane leave 50 to 100; without overlap, min ends up beyond max. An outer clip that is
// turned against the mask counts by its bounding rectangle, and its rounded corners are dropped.
Clip Narrowed(const Clip& outer, const SceneObject* outerObject, const UiRect& mask, float cornerRadius) {
    Clip clip{Surface(mask.Object().Matrix()), mask.LocalRect(), cornerRadius};
    if (outerObject) {
        const Rect limit = clip.surface.Around(outer.rect, outerObject->Matrix());
        clip.rect = {glm::max(clip.rect.min, limit.min), glm::min(clip.rect.max, limit.max)};
    }
    return clip;
}

/// The enabled components of one object that the interface cares about.
struct Parts {
    explicit Parts(const SceneObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component* component = &object.ComponentAt(i);
            // Rectangles and canvases are taken even when disabled: Walk has to see a disabled
            // canvas to leave out its tree.
            if (Take(component, rect) || Take(component, canvas) || !component->IsEnabled()) continue;
            if (Take(component, graphic) || Take(component, group) || Take(component, mask)) continue;
            if (Take(component, handler)) Take(component, button);
        }
    }

    template <class T>
    static bool Take(Component* component, T*& slot) {
        T* found = component->As<T>();
        if (found) slot = found;
        return found;
    }

    UiRect* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    PointerHandler* handler = nullptr;
    Button* button = nullptr;
};

}  // namespace

bool UiElement::MayShow() const {
    if (look.tint.a <= 0 || Surface(object->Matrix()).IsCollapsed()) return false;
    if (!maskObject || !rect || rect->Width() <= 0) return true;  // A text without a box may reach anywhere.
    const Rect own = rect->LocalRect();
    // A rectangle from 100 to 200 is tested as 68 to 232, so a clip that ends at 60 hides it and
    // one that ends at 80 does not.
    const Rect reach = look.clip.surface.Around({own.min - Overhang, own.max + Overhang}, object->Matrix());
    return glm::all(glm::lessThan(glm::max(reach.min, look.clip.rect.min), glm::min(reach.max, look.clip.rect.max)));
}

void Survey::Add(const Canvas& outermost) {
    if (outermost.mode == CanvasMode::Camera && outermost.camera && !outermost.camera->IsActiveAndEnabled()) return;
    UiElement root{.canvas = &outermost};
    if (const Ref<UiRect> screen = outermost.Get<UiRect>(); screen && outermost.mode != CanvasMode::World) {
        // The canvas's own rectangle is the first clip, so what lies off the screen can be left
        // out. A canvas in the world has no such limit.
        root.look.clip = Narrowed({}, nullptr, *screen, 0);
        root.maskObject = &outermost.Object();
    }
    Walk(outermost.Object(), root);
}

void Survey::Walk(SceneObject& object, UiElement inherited) {
    const Parts parts(object);
    Look& look = inherited.look;
    if (parts.canvas) {
        if (!parts.canvas->IsEnabled()) return;
        // Nested canvases add up: 5 inside 10 sorts as 15.
        inherited.sortOrder += parts.canvas->sortOrder;
    }
    if (parts.group) {
        look.tint.a *= Clamp01(parts.group->alpha);
        // Once a group has let the pointer through, no group further down can catch it again.
        inherited.catchesPointer &= parts.group->blocksPointer;
    }
    if (parts.button && parts.button->greysOut && !parts.button->interactable) look.saturation = 0;

    // From here `own` is what this object shows, while `look` still refers to what its children
    // inherit.
    UiElement own = inherited;
    if (parts.button && parts.button->IsHeld()) {
        look.tint = look.tint * HeldTint;
        look.shift += TransformVector(object.Matrix(), {0, -parts.button->sinkDepth, 0});
        // With a pressed sprite the button's own picture is swapped and stays in place, and only
        // the children darken and sink. Without one, both do.
        if (parts.button->pressedSprite)
            own.look.sprite = &parts.button->pressedSprite;
        else
            own.look = look;
    }
    // Spares this graphic alone; its children stay grey.
    if (parts.graphic && parts.graphic->keepsColour) own.look.saturation = 1;
    if (parts.graphic || parts.handler) {
        own.object = &object;
        own.rect = parts.rect;
        own.graphic = parts.graphic;
        // The graphic is read only when there is no handler, and then the test above ensures that
        // it exists. ObjectAt relies on a catching element having a rectangle.
        own.catchesPointer &= parts.rect && (parts.handler || parts.graphic->blocksPointer);
        own.place = int(_elements.size());
        _elements.push_back(own);
    }

    // Comes after the object was recorded, so a mask clips its children and not itself.
    if (parts.mask && parts.rect) {
        look.clip = Narrowed(look.clip, inherited.maskObject, *parts.rect, parts.mask->cornerRadius);
        inherited.maskObject = &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.IsActive()) Walk(child, inherited);
    }
}

void Survey::Sort() {
    // Overlays come last, and so in front. `place` is unique, which keeps equal sort orders in the
    // order of the walk although the sort is not stable.
    std::ranges::sort(_elements, {}, [](const UiElement& element) {
        return std::tuple(element.canvas->IsOverlay(), element.sortOrder, element.place);
    });
}

SceneObject* Survey::ObjectAt(Vec2 screenPoint) const {
    // From the front to the back. The tint is not looked at, so an invisible element can still
    // catch a tap.
    for (auto element = _elements.rbegin(); element != _elements.rend(); ++element) {
        if (!element->catchesPointer) continue;
        const std::optional<Ray> ray = element->canvas->RayThrough(screenPoint);
        const auto crosses = [&](const Surface& surface, const Rect& rect) {
            const std::optional<Vec2> point = surface.Cast(*ray);
            return point && rect.Contains(*point);
        };
        // `crosses` reads the ray, so the test for a missing one has to come first.
        if (!ray || !crosses(Surface(element->object->Matrix()), element->rect->LocalRect())) continue;
        if (element->maskObject && !crosses(element->look.clip.surface, element->look.clip.rect)) continue;
        // Cast follows the whole line, also backwards from the eye, so objects in the world need
        // this further test.
        const bool isBehindTheEye = element->canvas->mode == CanvasMode::World &&
                                    glm::dot(element->object->Position() - ray->origin, ray->direction) < 0;
        if (!isBehindTheEye) return element->object;
    }
    return nullptr;
}

}  // namespace engine
