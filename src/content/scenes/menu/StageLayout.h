#pragma once

#include "engine/Core.h"

namespace engine {
class UiRect;
}

namespace scenes {

/// Shares the home tab's height out between the board, the stat bars and the hero, whatever the shape of the screen.
/// On a wide one it has the board laid out for a tablet.
class StageLayout : public engine::Component {
public:
    /// Between cells, on the stage. The tablet layout counts on this very distance.
    static constexpr float CellPitch = 1.35f;

    /// Of the tray under so many columns and rows of cells, in the interface's units.
    static engine::Vec2 TraySize(int columns, int rows);

    /// The grid's origin is the middle of its tray's lower edge.
    engine::Ref<engine::SceneObject> grid, tabletTray, stats, stand;
    engine::List<engine::Ref<engine::SceneObject>> hands, leftSlots, rightSlots;
    engine::Ref<engine::UiRect> menu;  ///< It gives way to a banner, and the stage with it.

private:
    void OnEnable() override { _laidOutFor = {}; }
    void OnFrame() override;
    /// Zero while there is no banner.
    float BannerHeight() const;

    /// Each takes the screen's size and the height that it may start at, in the interface's units from the middle.
    float PlaceBoard(engine::Vec2 screen, float bottom);
    void PlaceHero(engine::Vec2 screen, float bottom);

    engine::Vec3 _laidOutFor{};  ///< The screen's size, and the banner's height.
};

}  // namespace scenes
