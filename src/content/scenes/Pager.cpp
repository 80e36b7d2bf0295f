#include "content/scenes/Pager.h"

#include "content/kit/Bodies.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace scenes {
namespace {

/// Shows one page at a time.
class PageTurner : public Component {
public:
    std::span<const Page> pages;
    Ref<Camera> camera;
    Ref<Renderer> floor;
    Ref<Text> title, number;

    void Next() { Show(_index + 1); }
    void Previous() { Show(_index - 1); }

private:
    void OnFirstFrame() override { Show(0); }

    void Show(int index) {
        const int count = int(pages.size());
        _index = (index + count) % count;
        const Page& page = pages[_index];
        if (_stage) _stage->SetActive(false).Destroy();
        camera->Object().SetPosition(page.eye).LookAt(page.target);
        camera->lens.fieldOfView = page.fieldOfView;
        floor->SetEnabled(page.showsFloor);
        title->text = page.title;
        number->text = fmt::format("{} / {}", _index + 1, count);
        _stage = CreateObject("Stage", page.build);
    }

    int _index = 0;
    Ref<SceneObject> _stage;
};

}  // namespace

void AddPager(Scene& scene, std::span<const Page> pages) {
    PageTurner& turner = scene.Add("Pager").Add<PageTurner>();
    turner.pages = pages;
    turner.camera = scene.Add("Camera").SetTag(std::string(Camera::MainTag)).Add<Camera>();

    SceneObject& floor = scene.Add("Floor", {0, -0.01f, 0});
    turner.floor = kit::Mesh(floor, kit::Disc(60, Color::Hex(0xA9C4F5), Color::Hex(0x5EC8FF), 32),
                             {.material = kit::Matte(), .castShadows = false});
    kit::Solid(floor, {.size = {120, 1, 120}, .center = {0, -0.5f, 0}, .layer = Layers::Road});

    SceneObject& screen = kit::Screen(scene.Add("Pager Screen"));
    turner.title = kit::Ribbon(screen, "", {kit::Top, {0, -56}, {340, 68}});
    turner.number = kit::Label(screen, "", {kit::Bottom, {0, 52}});
    kit::Button(screen, "Previous", {kit::BottomLeft, {60, 52}, {88, 72}},
                {.color = palette::Sky, .icon = kit::icon::Back})
        .onClick.Wire(turner, &PageTurner::Previous);
    kit::Button(screen, "Next", {kit::BottomRight, {-60, 52}, {88, 72}}, {.icon = kit::icon::Play})
        .onClick.Wire(turner, &PageTurner::Next);
}

}  // namespace scenes
