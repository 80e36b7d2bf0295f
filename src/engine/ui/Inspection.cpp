/*
 * Answers what a player could see or tap right now by laying the interface out and probing the
 * result, without pressing anything. The public queries each take one survey and work from its
 * elements; Shows judges a single point of an element, and Aim tries several such points and asks
 * the survey what lies uppermost there. AimAt sends objects outside any canvas to the cameras
 * instead, and KeepBetter holds on to the most promising answer.
 */
#include "engine/ui/Inspection.h"

#include "engine/Ui.h"
#include "engine/core/App.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/system/Interface.h"

namespace engine {
namespace {

using State = TapTarget::State;

// Compared with an element's tint in Shows and, separately, with a text's own colour in
// ShownTexts.
constexpr float FaintestSeen = 0.05f;

// The layout runs before the survey is taken, so that the survey describes the present places and
// not those of an earlier frame.
const Survey& FreshSurvey() {
    Interface& interface = Use<Interface>();
    interface.LayOut();
    return interface.TakeSurvey();
}

// Only enabled cameras without a render target, highest depth first. The sort is stable, so
// cameras of equal depth keep the order in which they were found.
std::vector<Ref<Camera>> ScreenCameras() {
    std::vector<Ref<Camera>> cameras = FindAll<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsEnabled() || camera->target; });
    std::ranges::stable_sort(cameras, std::greater(), [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

bool IsOnScreen(Vec2 point) {
    return Rect{{}, Screen::Size()}.Contains(point);
}

/// Whether a point of an element is neither faded out, masked nor off the screen.
bool Shows(const UiElement& element, Vec2 localPoint) {
    // The mask's rectangle lies in the space of its own surface, so the point goes to the world
    // first and from there into that space.
    const Vec3 point = element.object->ToWorld({localPoint, 0});
    if (element.look.tint.a < FaintestSeen || !element.MayShow()) return false;
    if (element.maskObject && !element.look.clip.rect.Contains(element.look.clip.surface.ToLocal(point))) return false;
    if (element.canvas->mode != CanvasMode::World) return true;
    // A canvas in the world needs a camera that draws its layer. The box from the point to itself
    // has no size, which makes this a test of that one point.
    const Ref<Camera> viewer = element.canvas->Viewer();
    return viewer && viewer->CurrentView().SeesLayer(element.canvas->Layer()) &&
           viewer->CurrentView().Sees({point, point});
}

/// Tries the middle of an element first, and then points nearer its edges.
TapTarget Aim(const Survey& survey, const UiElement& element, const SceneObject& wanted) {
    // Shares of the width and height: in a rectangle from (-100, -50) to (100, 50), the share
    // (0.5, 0.8) is the point (0, 30).
    static constexpr Vec2 Shares[] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f},
                                      {0.1f, 0.9f}, {0.9f, 0.9f}, {0.1f, 0.1f}, {0.9f, 0.1f}};
    // Without a rectangle, all the shares fall on the object's own origin.
    const Rect rect = element.rect ? element.rect->LocalRect() : Rect{};
    const Ref<SceneObject> ownReceiver = PointerRouter::ReceiverOf(element.object);

    TapTarget target{wanted.Name(), State::Hidden};
    for (const Vec2& share : Shares) {
        const Vec2 local = rect.min + rect.Size() * share;
        if (!Shows(element, local)) continue;
        const Vec2 point = element.canvas->ToScreen(element.object->ToWorld({local, 0}));
        SceneObject* hit = survey.ObjectAt(point);
        const Ref<SceneObject> receiver = PointerRouter::ReceiverOf(hit);
        // An element whose presses go to some receiver is reached when the topmost object hands
        // its presses to the same one, so a label does not cover its own button. Without a
        // receiver, an empty spot will do, or a hit on an object above or below the wanted one in
        // the tree.
        const bool reaches =
            ownReceiver ? receiver == ownReceiver : !hit || hit->IsUnder(wanted) || wanted.IsUnder(*hit);
        if (reaches) return {wanted.Name(), State::Reachable, point};
        // The first covered point is the one reported, and the search goes on, since a later point
        // may still be reachable. The name is the receiver's if there is one: the button in the
        // way, not the label on it.
        if (target.state == State::Hidden && hit)
            target = {wanted.Name(), State::Covered, point, (receiver ? *receiver : *hit).Name()};
    }
    return target;
}

// Judges the object by its position alone. The first camera that has it in front and on the screen
// decides, even if the interface covers it there; cameras of lower depth are then not asked.
TapTarget AimInWorld(const Survey& survey, const SceneObject& object) {
    for (const Ref<Camera>& camera : ScreenCameras()) {
        const Vec3 point = camera->WorldToScreenPoint(object.Position());
        if (!camera->CurrentView().SeesLayer(object.Layer()) || point.z <= 0 || !IsOnScreen(point)) continue;
        if (const SceneObject* hit = survey.ObjectAt(point)) return {object.Name(), State::Covered, point, hit->Name()};
        return {object.Name(), State::Reachable, point};
    }
    return {object.Name(), State::Hidden};
}

// Ranks by place in this list, from Missing at 0 to Reachable at 3. The enum's own values run in
// another order and cannot be compared instead.
int Promise(State state) {
    constexpr State Order[] = {State::Missing, State::Hidden, State::Covered, State::Reachable};
    return int(std::ranges::find(Order, state) - Order);
}

// Between equals the earlier one stays.
void KeepBetter(TapTarget& best, TapTarget other) {
    if (Promise(other.state) > Promise(best.state)) best = std::move(other);
}

// An inactive object is Hidden, which outranks Missing, so a caller can tell it from a name that
// nothing has.
TapTarget AimAt(const Survey& survey, const SceneObject& object) {
    TapTarget best{object.Name(), State::Hidden};
    if (!object.IsActive()) return best;
    if (!Canvas::Of(object)) return AimInWorld(survey, object);

    // An object that shows nothing itself is tapped through what it holds.
    const auto isItself = [&](const UiElement& element) { return element.object == &object; };
    const bool isElement = std::ranges::any_of(survey.Elements(), isItself);
    for (const UiElement& element : survey.Elements()) {
        if (isElement ? isItself(element) : element.object->IsUnder(object))
            KeepBetter(best, Aim(survey, element, object));
    }
    return best;
}

}  // namespace

std::vector<std::string> ShownTexts() {
    const Survey& survey = FreshSurvey();
    std::vector<std::string> texts;
    const auto add = [&](const Text& text) {
        if (text.color.a >= FaintestSeen && !text.text.empty())
            texts.push_back(text.tags ? WithoutTags(text.text) : text.text);
    };

    // A text in the world is added once, however many cameras see it.
    const std::vector<Ref<Camera>> cameras = ScreenCameras();
    for (Text* text : Use<Interface>().worldTexts) {
        const auto sees = [&](const Ref<Camera>& camera) {
            return text->PlacementIn(camera->CurrentView()).has_value();
        };
        if (std::ranges::any_of(cameras, sees)) add(*text);
    }
    for (const UiElement& element : survey.Elements()) {
        Text* text = dynamic_cast<Text*>(element.graphic);
        // The middle of the words is tested, not that of the box, which may be far larger than
        // what is written in it.
        if (text && Shows(element, text->Extent().Center())) add(*text);
    }
    return texts;
}

std::vector<TapTarget> TappableControls() {
    const Survey& survey = FreshSurvey();
    std::vector<TapTarget> controls;
    for (const UiElement& element : survey.Elements()) {
        // Leaves out parts that pass their presses on, such as a picture inside a button, so that
        // a control is listed once.
        if (!element.catchesPointer || PointerRouter::ReceiverOf(element.object) != element.object) continue;
        const Ref<Control> control = element.object->Get<Control>();
        // An object that handles presses without being a Control is kept.
        if (control && (!control->IsInteractable() || control.As<ScrollList>())) continue;
        if (TapTarget target = Aim(survey, element, *element.object); target.state == State::Reachable)
            controls.push_back(std::move(target));
    }
    return controls;
}

Ref<Button> FrontButtonNamed(std::string_view name) {
    const Survey& survey = FreshSurvey();
    Ref<Button> front;
    // The elements come from the back to the front.
    for (const UiElement& element : survey.Elements()) {
        if (element.object->Name() != name || !element.catchesPointer) continue;
        const Ref<Button> button = element.object->Get<Button>();
        if (!button || !button->IsInteractable() || PointerRouter::ReceiverOf(element.object) != element.object)
            continue;
        // No early exit: each later match lies further forward and replaces the one before.
        if (Aim(survey, element, *element.object).state == State::Reachable) front = button;
    }
    return front;
}

TapTarget FindTapTarget(std::string_view name) {
    const Survey& survey = FreshSurvey();
    TapTarget best{std::string(name)};
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        root->ForTree([&](const SceneObject& object) {
            // The walk visits the whole tree, so once something reachable is found the rest is
            // skipped here, before the costly aiming.
            if (object.Name() == name && best.state != State::Reachable) KeepBetter(best, AimAt(survey, object));
        });
    }
    return best;
}

}  // namespace engine
