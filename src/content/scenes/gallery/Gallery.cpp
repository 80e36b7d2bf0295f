#include "content/scenes/gallery/Gallery.h"

#include "content/kit/Bodies.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/scenes/gallery/Pages.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace scenes {
namespace {

struct Page {
    const char* title;
    void (*build)(SceneObject& stage);
    Vec3 eye{0, 7.5f, -7};  ///< From here the floor shows from x -2.3 to 2.3 and from z -3 to 5.
    Vec3 target{};
};

const Page Pages[] = {
    {"HEROES", BuildHandsPage},    {"UPGRADES", BuildUpgradesPage},   {"PRIZES", BuildPrizesPage},
    {"EFFECTS", BuildEffectsPage}, {"INTERFACE", BuildInterfacePage},  // Stays last: its play script turns back one
                                                                       // page to reach it.
};

/// Shows one page at a time.
class PageTurner : public Component {
public:
    Ref<SceneObject> camera;
    Ref<Text> title, number;

    void Next() { Show(_index + 1); }
    void Previous() { Show(_index - 1); }

private:
    void OnFirstFrame() override { Show(0); }

    void Show(int index) {
        const int count = int(std::size(Pages));
        _index = (index + count) % count;
        const Page& page = Pages[_index];
        if (_stage) _stage->SetActive(false).Destroy();
        camera->SetPosition(page.eye).LookAt(page.target);
        title->text = page.title;
        number->text = fmt::format("{} / {}", _index + 1, count);
        _stage = CreateObject("Stage", page.build);
    }

    int _index = 0;
    Ref<SceneObject> _stage;
};

}  // namespace

void BuildGallery(Scene& scene) {
    PageTurner& turner = scene.Add("Gallery").Add<PageTurner>();
    turner.camera = scene.Add("Camera").SetTag(std::string(Camera::MainTag));
    turner.camera->Add<Camera>().lens.fieldOfView = 45;

    SceneObject& floor = scene.Add("Floor", {0, -0.01f, 0});
    kit::Mesh(floor, kit::Disc(60, Color::Hex(0xA9C4F5), Color::Hex(0x5EC8FF), 32),
              {.material = kit::Matte(), .castShadows = false});
    kit::Solid(floor, {.size = {120, 1, 120}, .center = {0, -0.5f, 0}, .layer = Layers::Road});

    SceneObject& screen = kit::Screen(scene.Add("Gallery Screen"));
    turner.title = kit::Ribbon(screen, "", {kit::Top, {0, -56}, {340, 68}});
    turner.number = kit::Label(screen, "", {kit::Bottom, {0, 52}});
    kit::Button(screen, "Previous", {kit::BottomLeft, {60, 52}, {88, 72}},
                {.color = palette::Sky, .icon = kit::icon::Back})
        .onClick.Wire(turner, &PageTurner::Previous);
    kit::Button(screen, "Next", {kit::BottomRight, {-60, 52}, {88, 72}}, {.icon = kit::icon::Play})
        .onClick.Wire(turner, &PageTurner::Next);
}

}  // namespace scenes
