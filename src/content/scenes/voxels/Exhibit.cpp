/*
 * Shows one variant at a time: Rebuild sweeps up the pieces, then replaces the shown object and
 * its caption, and OnFrame turns a press outside the interface into a ray and passes on what it
 * meets.
 */
#include "content/scenes/voxels/Exhibit.h"

#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace scenes {

void Exhibit::SetUp(const Bench& bench, std::span<const Variant> variants) {
    _variants = variants;
    _caption = bench.caption;
    if (variants.size() > 1) bench.AddButton("MODE", palette::Action).Wire(*this, &Exhibit::Next);
}

void Exhibit::Next() {
    // Wraps round to the first. The MODE button exists only with two or more variants, so the
    // divisor is not zero.
    _mode = (_mode + 1) % _variants.size();
    Rebuild();
}

void Exhibit::Rebuild() {
    Sweep();
    if (_shown) _shown->SetActive(false).Destroy();
    _caption->text = Current().caption;
    _shown = Object().AddChild("Exhibit", [this](SceneObject& shown) { Build(shown); });
}

void Exhibit::OnFrame() {
    if (!Input::PointerPressed() || IsPointerOverInterface()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    if (const auto hit = Physics::Raycast(ray, Infinity, MaskOf(Layers::Boss, Layers::VoxelDebris))) OnTap(*hit, ray);
}

}  // namespace scenes
