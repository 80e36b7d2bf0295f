/*
 * Lays every boss of the table out in a labelled two-column grid, the first entries in the top
 * row, each scaled to a common width, turned about and set swinging in a loop.
 */
#include "content/kit/Interface.h"
#include "content/kit/Motions.h"
#include "content/scenes/gallery/Pages.h"
#include "content/templates/voxels/Bosses.h"

using namespace engine;

namespace scenes {

void BuildBossesPage(SceneObject& stage) {
    constexpr int Columns = 2;
    constexpr float Width = 2.1f;
    constexpr Vec2 Spacing{2.3f, 2.55f};
    const auto& bosses = templates::BossTable::Get().bosses;
    const int rows = (bosses.Count() + Columns - 1) / Columns;
    for (int i = 0; i < bosses.Count(); ++i) {
        // With 5 bosses rows is 3: boss 0 gets (-0.5, 2) and boss 4 gets (-0.5, 0), before Spacing
        // stretches both axes.
        const Vec2 place = Vec2(float(i % Columns) - 0.5f, rows - 1 - i / Columns) * Spacing;
        SceneObject& stand = stage.AddChild(bosses[i].title, Vec3(place.x, place.y + 0.4f, 0));
        kit::WorldLabel(stand, bosses[i].title, {.position = {0, -0.17f, -0.4f}, .size = 0.21f});

        SceneObject& body =
            stand.AddChild("Body").SetLocalScale(Width / templates::BossWidth).SetLocalAngles({0, 180, 0});
        templates::AddBossParts(body, bosses[i].model);
        kit::Animate(body, AnimationClip::Loop(6).Swing("", {0, 25, 0}, float(i) / 6));
    }
}

}  // namespace scenes
