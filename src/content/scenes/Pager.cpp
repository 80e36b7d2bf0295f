/*
 * Makes a showcase that is leafed through page by page. AddPager sets up the camera, the floor and
 * the buttons, and gives PageTurner references to what changes with the page. Next, Previous and
 * the tiles of the index all end in PageTurner::Show, which moves the camera, rewrites the texts
 * and builds the new stage. The pages have to be set before the index is made, since AddIndex
 * makes a tile and a mark for each of them.
 */
#include "content/scenes/Pager.h"

#include "content/kit/Bodies.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/models/world/ShowFloor.h"
#include "engine/Core.h"
#include "engine/render/camera/Camera.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int IndexColumns = 3;
constexpr Vec2 TileSize{148, 88};
constexpr float TileSpacing = 8;

/// Shows one page at a time.
class PageTurner : public Component {
public:
    std::span<const Page> pages;
    Ref<Camera> camera;
    Ref<Renderer> floor;
    Ref<Text> title, number;
    // In the order of `pages`, because Show looks a mark up by the page's index.
    List<Ref<SceneObject>> marks;  ///< One on each tile of the index.

    void Next() { Show(_index + 1); }
    void Previous() { Show(_index - 1); }

    // Wraps round at both ends: with 5 pages, -1 becomes 4 and 5 becomes 0. It needs at least one
    // page, and an index no lower than minus the count.
    void Show(int index) {
        const int count = int(pages.size());
        _index = (index + count) % count;
        const Page& page = pages[_index];
        // The old stage goes before the new one is built, so that two pages do not stand on the
        // floor together. The first call has none to remove.
        if (_stage) _stage->SetActive(false).Destroy();
        camera->Object().SetPosition(page.eye).LookAt(page.target);
        camera->lens.fieldOfView = page.fieldOfView;
        floor->SetEnabled(page.showsFloor);
        title->text = page.title;
        number->text = fmt::format("{} / {}", _index + 1, count);
        SetActive(marks, false);
        marks[_index]->SetActive(true);
        _stage = CreateObject("Stage", page.build);
    }

private:
    /// As the scene opens, so that its very first frame is a page and not an empty ribbon over the floor.
    void OnEnable() override {
        // With a stage already there, enabling the component again keeps the page as it is.
        if (!_stage) Show(_index);
    }

    int _index = 0;
    Ref<SceneObject> _stage;
};

Button& AddTile(SceneObject& grid, const Page& page, PageTurner& turner) {
    SceneObject& tile =
        kit::Panel(grid, page.title, {.size = TileSize}, {palette::Card, 18, kit::Finish::Card}).Object();
    kit::Icon(tile, page.icon, {kit::Top, {0, -31}, {44, 44}});
    kit::Label(tile, page.title, {kit::Bottom, {0, 20}, {TileSize.x - 18, 24}}, {.size = 20});
    turner.marks.push_back(kit::Panel(tile, "Mark", kit::Inset(-2), {palette::Gold, 20, kit::Finish::Frame}).Object());
    return kit::Tappable(tile);
}

/// A popup with a tile for each page. It lies over the pages' own popups.
SceneObject& AddIndex(Scene& scene, PageTurner& turner) {
    // Rows are rounded up: 7 pages in 3 columns give (7 + 2) / 3 = 3 rows.
    const int count = int(turner.pages.size()), rows = (count + IndexColumns - 1) / IndexColumns;
    // Every tile brings one spacing and the last is taken off again, so 3 columns are 3 * 156 - 8
    // = 460 wide. The popup adds 40 and 88, which are the insets of the grid below: 20 + 20 across
    // and 26 + 62 down.
    const Vec2 gridSize = Vec2(IndexColumns, rows) * (TileSize + TileSpacing) - TileSpacing;
    const auto popup = kit::Popup(kit::Screen(scene.Add("Index Screen"), {.sortOrder = 20}), "Contents",
                                  {.title = "PAGES", .size = gridSize + Vec2(40, 88)});
    const Ref<SceneObject> root = popup.root;
    const auto close = [root] { root->SetActive(false); };
    popup.close->onClick.Wire(close);

    SceneObject& grid = kit::Grid(popup.panel, "Tiles", kit::Inset(20, 26, 20, 62), IndexColumns, TileSpacing);
    for (int i = 0; i < count; ++i) {
        Button& tile = AddTile(grid, turner.pages[i], turner);
        tile.onClick.Wire(close);
        tile.onClick.Wire(turner, &PageTurner::Show, i);
    }
    return popup.root;
}

}  // namespace

void AddPager(Scene& scene, std::span<const Page> pages) {
    PageTurner& turner = scene.Add("Pager").Add<PageTurner>();
    turner.pages = pages;
    turner.camera = scene.Add("Camera").SetTag(std::string(Camera::MainTag)).Add<Camera>();

    SceneObject& floor = scene.Add("Floor", {0, -0.01f, 0});
    turner.floor = kit::Mesh(floor, models::ShowFloor(), {.material = kit::Matte(), .castShadows = false});
    // The box is 1 thick with its centre half a unit down, so its top is level with the floor that
    // is seen. On the Road layer it meets ragdolls and debris.
    kit::Solid(floor, {.size = {120, 1, 120}, .center = {0, -0.5f, 0}, .layer = Layers::Road});

    SceneObject& screen = kit::Screen(scene.Add("Pager Screen"));
    turner.title = kit::Ribbon(screen, "", {kit::Top, {0, -56}, {340, 68}});
    const auto index = kit::Button(screen, "Index", {kit::Bottom, {0, 52}, {200, 72}},
                                   {.text = "00 / 00", .color = palette::Card, .icon = "📖"});
    index.onClick.Wire(AddIndex(scene, turner), &SceneObject::SetActive, true);
    // The button's own label serves as the page number, and Show replaces the zeros.
    turner.number = index.label;
    kit::Button(screen, "Previous", {kit::BottomLeft, {60, 52}, {88, 72}},
                {.color = palette::Sky, .icon = kit::icon::Back})
        .onClick.Wire(turner, &PageTurner::Previous);
    kit::Button(screen, "Next", {kit::BottomRight, {-60, 52}, {88, 72}}, {.icon = kit::icon::Play})
        .onClick.Wire(turner, &PageTurner::Next);
}

}  // namespace scenes
