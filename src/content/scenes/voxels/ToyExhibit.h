#pragma once

#include "content/scenes/voxels/Exhibit.h"
#include "game/voxel/rubblex/VoxelObject.h"

namespace scenes {

/// An exhibit of Rubblex objects, at which a tap throws a ball. Its variants call `AddToy`, and tune what that gives.
class ToyExhibit : public Exhibit {
public:
    /// Stands a figure of assets/voxels on `stand`, which lies below a toy exhibit, facing the eye and with an object
    /// for each of its parts. Gives the last.
    static Rubblex::VoxelObject& AddToy(engine::SceneObject& stand, const std::string& figure,
                                        Rubblex::VoxelObject::DestructionType type);
    /// Makes the toys whole again without loading them anew.
    void Mend();

protected:
    void Build(engine::SceneObject& shown) override;
    void Sweep() override;

    engine::List<engine::Ref<Rubblex::VoxelObject>> _toys;

private:
    void OnTap(const engine::RaycastHit& target, engine::Ray ray) override;
    void Adopt(Rubblex::VoxelObject& toy);
    void Answer(Rubblex::VoxelObject& toy, engine::Vec3 point);
    void Toss(engine::SceneObject& piece);

    engine::Ref<DebrisHeap> _debris;
    engine::Generator _scatter;
};

}  // namespace scenes
