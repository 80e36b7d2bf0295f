/*
 * Builds the debug grid out of line renderers on child objects and removes them again when the
 * overlay goes off. The list of drawn objects doubles as the record of whether the grid is
 * showing. Size, colour and spacing are read only while building, so a change to them shows after
 * the overlay is switched off and on.
 */
#include "game/marketing/SceneGizmo.h"

#include "engine/render/effects/LineRenderer.h"

using namespace engine;

namespace {

constexpr float GizmoLineWidth = 0.02f;
/// The rings round each centre; the smallest ones are too fine to draw.
constexpr std::array GizmoRings{0.3f, 0.1f};
constexpr int GizmoRingSteps = 16;

LineRenderer& AddLines(SceneObject& parent, Color color) {
    LineRenderer& lines = parent.AddChild("Gizmo").Add<LineRenderer>();
    lines.width = GizmoLineWidth;
    lines.color = color;
    lines.castShadows = false;
    return lines;
}

}  // namespace

std::vector<Vec3> SceneGizmo::CellCentres() const {
    std::vector<Vec3> centres;
    // A height of zero or less needs no test of its own, as the inner loop then adds nothing.
    if (gridSizeX <= 0) return centres;
    for (int i = 0; i < gridSizeX; ++i) {
        for (int j = 0; j < gridSizeY; ++j) {
            // Centred on the object: two cells of size 1 have their centres at -0.5 and 0.5, three
            // at -1, 0 and 1.
            const Vec3 offset{(float(i) + 0.5f - float(gridSizeX) / 2) * cellSize,
                              (float(j) + 0.5f - float(gridSizeY) / 2) * cellSize, 0};
            centres.push_back(Position() + offset);
        }
    }
    return centres;
}

void SceneGizmo::OnFrame() {
    // Nothing to do while the wish and the drawn state agree. A grid without cells draws nothing,
    // so it is tried again each frame until it has some.
    if (overlay == !_drawn.empty()) return;
    if (overlay) {
        Build();
    } else {
        Clear();
    }
}

void SceneGizmo::Clear() {
    for (const Ref<SceneObject>& drawn : _drawn) {
        if (drawn) drawn->Destroy();
    }
    _drawn.clear();
}

void SceneGizmo::Build() {
    const std::vector<Vec3> centres = CellCentres();
    if (centres.empty()) return;
    // Every edge of the cells lies on one of the grid's lines, so two zigzags draw them all.
    const Vec3 corner = Position() - Vec3{float(gridSizeX), float(gridSizeY), 0} * (cellSize / 2);
    const Vec3 across{float(gridSizeX) * cellSize, 0, 0}, up{0, float(gridSizeY) * cellSize, 0};
    LineRenderer& rows = AddLines(Object(), gridColor);
    for (int j = 0; j <= gridSizeY; ++j) {
        const Vec3 start = corner + Vec3{0, float(j) * cellSize, 0};
        // Odd lines run backwards, so the stroke that joins one line to the next follows the
        // grid's outer edge and does not cut across the cells.
        const bool back = j % 2 == 1;
        rows.points.push_back(back ? start + across : start);
        rows.points.push_back(back ? start : start + across);
    }
    LineRenderer& columns = AddLines(Object(), gridColor);
    for (int i = 0; i <= gridSizeX; ++i) {
        const Vec3 start = corner + Vec3{float(i) * cellSize, 0, 0};
        const bool back = i % 2 == 1;
        columns.points.push_back(back ? start + up : start);
        columns.points.push_back(back ? start : start + up);
    }
    _drawn = {rows.Object(), columns.Object()};

    for (const Vec3& centre : centres) {
        LineRenderer& target = AddLines(Object(), gridColor);
        for (const float radius : GizmoRings) {
            // Runs one step past the last so that the ring closes: 17 points, 22.5 degrees apart,
            // the last on the first. Both rings share one line, joined by a short spoke on the
            // right.
            for (int step = 0; step <= GizmoRingSteps; ++step) {
                const float angle = Radians(float(step) * 360.0f / GizmoRingSteps);
                target.points.push_back(centre + Vec3{std::cos(angle), std::sin(angle), 0} * radius);
            }
        }
        _drawn.push_back(target.Object());
    }
}
