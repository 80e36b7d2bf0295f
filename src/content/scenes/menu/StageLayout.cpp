/*
 * Lays the stage out from the bottom up whenever the screen's size or the banner's height has
 * changed. The board goes in first, above the banner and the bars; the stat bars sit on its top
 * edge, and the hero gets what is left below the title. Heights are handed on in the interface's
 * units from the middle of the screen, and StageUnit converts them on placing.
 */
#include "content/scenes/menu/StageLayout.h"

#include "content/scenes/menu/MenuStage.h"
#include "content/screens/Layout.h"
#include "engine/core/App.h"
#include "game/merge/board/MergeManager.h"

using namespace engine;

namespace scenes {
namespace {

constexpr Vec2 Reference{540, 960};
constexpr float TabletWidth = 660;
constexpr float TrayRim = 10, StatsHeight = 56, TitleHeight = 62;
/// The height of the hero's room to each unit of its hand's scale.
constexpr float RoomPerHandScale = 65;

}  // namespace

Vec2 StageLayout::TraySize(int columns, int rows) {
    return Vec2(columns, rows) * (CellPitch / StageUnit) + 2 * TrayRim;
}

float StageLayout::BannerHeight() const {
    return -menu->size.y;
}

void StageLayout::OnFrame() {
    const float banner = BannerHeight();
    const Vec3 shape(Screen::Size(), banner);
    if (std::exchange(_laidOutFor, shape) == shape) return;
    // The smaller ratio divides both sides, so neither falls below its reference: 1080 by 2400
    // pixels give 540 by 1200 units.
    const Vec2 fit = Screen::Size() / Reference, screen = Screen::Size() / std::min(fit.x, fit.y);
    // Must come before PlaceBoard, which picks the tray's shape by whether the tablet tray is on.
    if (screen.x >= TabletWidth) {
        MergeManager::Instance().ReadyTabletUI();
        tabletTray->SetActive(true);
    }

    const float boardTop = PlaceBoard(
        screen, -screen.y / 2 + banner + screens::TabBarHeight + screens::HomeButtonsHeight + screens::HintHeight);
    stats->SetLocalPosition({0, (boardTop + StatsHeight / 2) * StageUnit, stats->LocalPosition().z});
    PlaceHero(screen, boardTop + StatsHeight);
}

float StageLayout::PlaceBoard(Vec2 screen, float bottom) {
    const Vec2 tray = tabletTray->IsActiveSelf() ? TraySize(6, 2) : TraySize(4, 3);
    // With a banner the board gives up at most half of its height, and the hero the rest.
    const Vec2 room{screen.x - 48, 0.31f * screen.y - BannerHeight() / 2};
    const float scale = std::min({room.x / tray.x, room.y / tray.y, 1.3f});
    grid->SetLocalPosition({0, bottom * StageUnit, 0}).SetLocalScale(scale);
    return bottom + tray.y * scale;
}

void StageLayout::PlaceHero(Vec2 screen, float bottom) {
    const float top = screen.y / 2 - screens::TopBarHeight - TitleHeight;
    stand->SetLocalPosition({stand->LocalPosition().x, (top + bottom) / 2 * StageUnit, 0});
    // The cap of 5.8 is reached with 377 units of room.
    for (const Ref<SceneObject>& hand : hands) hand->SetLocalScale(std::min((top - bottom) / RoomPerHandScale, 5.8f));

    const float aside = std::min(screen.x / 2 - 74, 250.0f) * StageUnit;
    for (const Ref<SceneObject>& slot : leftSlots) slot->SetLocalPosition({-aside, -0.4f, 0});
    for (const Ref<SceneObject>& slot : rightSlots) slot->SetLocalPosition({aside, -0.4f, 0});
}

}  // namespace scenes
