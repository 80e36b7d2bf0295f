#include "engine/ui/system/Interface.h"

#include "engine/Ui.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

bool IsOutermost(const Canvas& canvas) {
    return Canvas::Of(canvas.Object()).Pointer() == &canvas;
}

/// Innermost first, so that a group is measured after it has taken the size of its own children.
void ArrangeGroups(SceneObject& object) {
    if (object.ChildCount() == 0) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) ArrangeGroups(object.Child(i));
    }
    if (const Ref<LayoutGroup> group = object.Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}

}  // namespace

Interface::Interface() {
    Font::Shared();  // A missing font should stop the game now, not at its first word.
    Use<Graphics>().AddPainter(_painter);
    Join(Stage::InterfaceEvents);
    Join(Stage::Layout);
}

Interface::~Interface() {
    if (Graphics* graphics = TryUse<Graphics>()) graphics->RemovePainter(_painter);
}

void Interface::Run(Stage stage) {
    if (stage == Stage::InterfaceEvents)
        _router.Route();
    else
        LayOut();
}

void Interface::OnPause(bool paused) {
    if (paused) _router.Cancel();
}

void Interface::LayOut() {
    // Hidden objects follow a new screen size at once, so that a position given to them later is not shifted again.
    const bool resized = std::exchange(_screenSize, Screen::Size()) != Screen::Size();
    for (Canvas* canvas : canvases) {
        if (!IsOutermost(*canvas)) continue;
        canvas->Fit();
        ArrangeGroups(canvas->Object());
        canvas->Object().ForTree(
            [](SceneObject& object) {
                if (const Ref<UiRect> rect = object.Get<UiRect>()) rect->FollowAnchor();
            },
            resized ? Inactive::Include : Inactive::Skip);
    }
}

const Survey& Interface::TakeSurvey() {
    _survey.Clear();
    for (const Canvas* canvas : canvases) {
        if (IsOutermost(*canvas)) _survey.Add(*canvas);
    }
    _survey.Sort();
    return _survey;
}

Ref<SceneObject> InterfaceObjectAt(Vec2 screenPoint) {
    return Use<Interface>().TakeSurvey().ObjectAt(screenPoint);
}

bool IsPointerOverInterface() {
    return Use<Interface>().Router().ReleasedOnInterface() || InterfaceObjectAt(Input::PointerPosition());
}

void LayOutInterface() {
    Use<Interface>().LayOut();
}

}  // namespace engine
