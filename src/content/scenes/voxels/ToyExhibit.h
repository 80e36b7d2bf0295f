#pragma once

#include "content/scenes/Showroom.h"
#include "content/scenes/voxels/Exhibit.h"
#include "game/voxel/rubblex/VoxelObject.h"

namespace engine {
struct RaycastHit;
}

namespace scenes {

/// An exhibit of Rubblex objects, at which a tap throws a ball.
class ToyExhibit : public Exhibit {
public:
    /// One way of setting it up. `build` calls `AddToy`, and tunes what that gives.
    struct Variant {
        const char* caption;
        void (*build)(ToyExhibit& station, engine::SceneObject& exhibit);
    };

    std::span<const Variant> variants;
    engine::Ref<DebrisHeap> debris;
    engine::List<engine::Ref<Rubblex::VoxelObject>> toys;

    /// Stands a figure of assets/voxels on `stand`, facing the eye, with an object for each of its parts. Gives the last.
    Rubblex::VoxelObject& AddToy(engine::SceneObject& stand, const std::string& figure,
                                 Rubblex::VoxelObject::DestructionType type);
    void Throw(const engine::RaycastHit& target, engine::Ray ray);
    /// Makes the toys whole again without loading them anew.
    void Mend();

protected:
    int ModeCount() const override { return int(variants.size()); }
    void Build(engine::SceneObject& exhibit) override;
    void Sweep() override;

private:
    void Answer(Rubblex::VoxelObject& toy, engine::Vec3 point);
    void Toss(engine::SceneObject& piece);

    engine::Generator _scatter;
};

/// Wires an exhibit that has been added to a station up with a caption, a heap for its debris, and the player's taps.
void SetUpToys(ToyExhibit& exhibit, const Bench& bench, std::span<const ToyExhibit::Variant> variants);

}  // namespace scenes
