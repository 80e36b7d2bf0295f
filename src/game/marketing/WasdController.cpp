/*
 * Moves its object over the ground plane each frame, scaled by the frame's time so that speed does
 * not hang on frame rate.
 */
#include "game/marketing/WasdController.h"

#include "engine/input/Input.h"

using namespace engine;

namespace {

float AxisOf(Key negative, Key positive, float arrows) {
    const float keys = float(Input::KeyHeld(positive)) - float(Input::KeyHeld(negative));
    // D and the right arrow together add up to 2, which counts as 1.
    return Clamp(keys + arrows, -1.0f, 1.0f);
}

}  // namespace

Vec2 WasdController::InputAxes() {
    return {AxisOf(Key::A, Key::D, Input::HorizontalAxis()), AxisOf(Key::S, Key::W, Input::VerticalAxis())};
}

void WasdController::OnFrame() {
    const Vec2 axes = InputAxes();
    Object().SetPosition(Position() + Vec3{axes.x, 0, axes.y} * moveSpeed * Time::Delta());
}
