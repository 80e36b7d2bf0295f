/*
 * Turns a press of the pointer into a ray from the main camera, and raises an event when it meets
 * a voxel object.
 */
#include "content/scenes/voxels/Stations.h"
#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace scenes {
namespace {

class VoxelTaps : public Component {
public:
    VoxelTap onTap;

private:
    void OnFrame() override {
        // A press on a button must not also strike the toy behind it.
        if (!Input::PointerPressed() || IsPointerOverInterface()) return;
        const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
        if (const auto hit = Physics::Raycast(ray, Infinity, MaskOf(Layers::Boss, Layers::VoxelDebris)))
            onTap.Raise(*hit, ray);
    }
};

}  // namespace

// The event lives inside the new component, so the reference is valid only as long as that is.
VoxelTap& AddVoxelTaps(SceneObject& stage) {
    return stage.Add<VoxelTaps>().onTap;
}

}  // namespace scenes
