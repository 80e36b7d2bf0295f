/*
 * Builds four stations, each with a Cubrix voxel object to be broken by taps. A station hands a
 * table of captions and build functions to AddCubrixStation, and the exhibit runs the current
 * function on a fresh child object, which gets the voxel object, its data provider and its
 * settings. A tap then knocks a shape out of that object or out of a piece of rubble, and the
 * pieces gather under the VoxelManager until Sweep clears them. Builders change shared settings
 * through Alter, which swaps in a copy.
 */
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/scenes/voxels/Exhibit.h"
#include "content/scenes/voxels/Stations.h"
#include "content/templates/voxels/VoxelObjects.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"
#include "game/voxel/DebrisHeap.h"
#include "game/voxel/cubrix/VoxelManager.h"
#include "game/voxel/cubrix/modifications/VoxModifications.h"
#include "game/voxel/cubrix/providers/VoxDataProviders.h"

using namespace engine;
using namespace Cubrix;
using namespace Cubrix::VoxelModifications;

namespace scenes {
namespace {

constexpr float VoxelSize = 0.13f;

/// An exhibit of a Cubrix object, out of which a tap knocks a shape.
class CubrixExhibit : public Exhibit {
public:
    // Set by BuildCube each time a variant is built. The other stations leave it a sphere.
    DestructionType shape = DestructionType::Sphere;

    void Smash() { Voxels().DestroyAllVoxels(); }

    /// Loads the grid into the same object again. A used-up object stays, empty, so that it can be mended.
    void Mend() {
        Sweep();
        Voxels().Get<VoxDataProvider>()->ResetVoxelObject();
    }

private:
    // Valid only once Rebuild has run, as there is no shown object before that.
    DynamicVoxelObj& Voxels() const { return *Shown().Get<DynamicVoxelObj>(); }

    void OnTap(const RaycastHit& hit, Ray ray) override {
        // The collider may belong to the exhibit or to a piece of rubble, which has a voxel object
        // of its own and is carved in the same way. A loose voxel carries none. The sound plays
        // only if the strike reports a success.
        const Ref<DynamicVoxelObj> target = hit.collider->GetInParent<DynamicVoxelObj>();
        if (target && Strike(*target, hit.point, ray.direction)) SoundManager::Play(&SoundManager::MonsterHit);
    }

    /// Sizes are in cells.
    bool Strike(DynamicVoxelObj& target, Vec3 point, Vec3 direction) const {
        switch (shape) {
            case DestructionType::Sphere: return target.AddDestruction_Sphere(point, 5);
            case DestructionType::Cube: return target.AddDestruction_Cube(point, 3);
            // Unlike the 3, the length is in the world's units: the line ends 6 beyond the point
            // that was hit, a little more than the 5.4 that BuildCube gives its block.
            case DestructionType::Line: return target.AddDestruction_Line(point, point + direction * 6.0f, 3);
        }
        return false;
    }

    void Sweep() override {
        // The base class also calls this when the exhibit is disabled, and the manager may be gone
        // by then. The heap is the manager's, so it loses the pieces of every object, not just of
        // this one.
        if (VoxelManager::HasInstance()) VoxelManager::Instance()->fragmentParent->Get<DebrisHeap>()->Clear();
    }
};

void AddCubrixStation(SceneObject& stage, std::span<const Exhibit::Variant> variants) {
    // The station is a temporary that only does the wiring. The exhibit and the buttons live on
    // with the stage.
    Station<CubrixExhibit>(stage, variants)
        .Button("SMASH", palette::Bad, &CubrixExhibit::Smash)
        .Button("MEND", palette::Good, &CubrixExhibit::Mend);
}

// Replaces the settings with a changed copy, so that other objects that share the old ones keep
// them as they were. The pointer must not be null.
template <class Settings, class Change>
void Alter(std::shared_ptr<const Settings>& settings, Change change) {
    Settings altered = *settings;
    change(altered);
    settings = std::make_shared<Settings>(altered);
}

// Templates

SceneObject& LooseVoxel() {
    return Template("Loose Voxel", [](SceneObject& root) {
        kit::Mesh(root, kit::Box(Vec3(1)).Paint(palette::Gold), {.castShadows = false});
        kit::Solid(root, {.layer = Layers::VoxelDebris});
        kit::Body(root);
        root.Add<Mod_SmallFragment>();
    });
}

SceneObject& Dust() {
    return Template("Voxel Dust", [](SceneObject& root) {
        ParticleSystem& puff = kit::Puff(root, {.color = palette::White});
        // Only the settings of the ready-made puff are wanted. They go to a system on the root
        // itself, and the puff's own object is switched off so that it does not play as well.
        root.Add<ParticleSystem>().settings = puff.settings;
        puff.Object().SetActive(false);
    });
}

/// A piece that can itself be hit: a large one is carved further, a small one is knocked away or bursts.
SceneObject& Rubble() {
    return Template("Voxel Rubble", [](SceneObject& root) {
        DynamicVoxelObj& voxels = templates::AddDestructible(root, VoxelSize);
        // Comes after AddDestructible, so that whatever children it has made change layer too.
        root.SetLayerOfTree(Layers::VoxelDebris);
        // A mesh collider has to be convex to move with a physics body.
        voxels.targetCollider.As<MeshCollider>()->convex = true;
        voxels.meshSettings = std::make_shared<MeshSettingsObj>();
        // A loose piece is not held up by any of its sides, unlike a figure, which hangs on to its
        // foot.
        voxels.isolationOrigin = IsolationOrigin::None;
        kit::Body(root);
        root.Add<Mod_SmallFragment>().destructionForce = 5;
        root.Add<Mod_VoxelMass>();
        auto& burst = root.Add<Mod_DestroyParticleEffect>();
        burst.particleEffect = Dust();
        burst.setParticleColor = true;
    });
}

// Exhibits

/// Stands on the floor, whatever its size, and throws its fragments.
DynamicVoxelObj& AddStandard(SceneObject& exhibit) {
    // Boss is one of the two layers that the exhibit's tap ray can meet.
    auto& voxels = exhibit.SetLayer(Layers::Boss).Add<DynamicVoxelObj>();
    voxels.QuickSetup(VoxelManager::Instance());
    voxels.objectScale = VoxelSize;
    // The middle of the lower face, for an object whose y axis points up.
    voxels.pivotPlacement = {0.5f, 0, 0.5f};
    auto& blast = exhibit.Add<Tools::Mod_DestructionForce>();
    blast.inverseDirection = true;
    blast.destructionForce = 3;
    return voxels;
}

DynamicVoxelObj& AddFigure(SceneObject& exhibit, const std::string& model) {
    DynamicVoxelObj& voxels = AddStandard(exhibit.SetLocalAngles(templates::VoxUpright + Vec3(0, 160, 0)));
    // The model's z axis is the one that points up after the turn, so the foot is at z 0. The
    // pivot and the side that counts as held, ZNeg, both follow from that.
    voxels.pivotPlacement = {0.5f, 0.5f, 0};
    voxels.isolationOrigin = IsolationOrigin::ZNeg;
    exhibit.Add<VoxFileDataProvider>().modelPath = "voxels/" + model;
    return voxels;
}

// The mode is a template argument because a variant's build is a plain function pointer and cannot
// carry a value along. The other builders do the same.
template <DestructionMode Mode>
void BuildLighthouse(SceneObject& exhibit) {
    Alter(AddFigure(exhibit, "lighthouse").dynamicSettings, [](DynSettings& settings) {
        settings.destructionMode = Mode;
        settings.voxelPrefab = LooseVoxel();
        settings.defaultVoxelSettings.cover = 0.15f;
    });
}

template <DestructionType Shape>
void BuildCube(SceneObject& exhibit) {
    // Relies on Rebuild making the shown object a direct child of the one that carries the
    // exhibit.
    exhibit.Parent()->Get<CubrixExhibit>()->shape = Shape;
    DynamicVoxelObj& voxels = AddStandard(exhibit.SetLocalAngles({0, 30, 0}));
    // The scale type and the scale go together: 5.4 would be far too much for the size of one
    // voxel, which is what AddStandard sets.
    voxels.scaleType = VoxelObjBase::ScaleType::Units;
    voxels.objectScale = 5.4f;
    Alter(voxels.meshSettings,
          [](MeshSettingsObj& settings) { settings.mesherType = MeshSettingsObj::MeshCalculationType::Parallel3; });
    exhibit.Add<VoxCubeDataProvider>().cubeColor = palette::Action;
    exhibit.Add<Tools::VoxCreator>();
}

template <IsolationMode Mode, IsolationOrigin Origin = IsolationOrigin::ZNeg>
void BuildTree(SceneObject& exhibit) {
    DynamicVoxelObj& voxels = AddFigure(exhibit, "apple-tree");
    // Overrides the ZNeg from AddFigure; with ZPos the tree is held by its top.
    voxels.isolationOrigin = Origin;
    Alter(voxels.isoSettings, [](IsoSettings& settings) { settings.isolationMode = Mode; });
    exhibit.Get<VoxFileDataProvider>()->useModelCaching = false;
}

/// Has the provider beside it fetch its file in the background, in place of its usual load.
class Fetcher : public Component {
    void OnFirstFrame() override { Run(Get<VoxFileDataProvider>()->LoadFileUsingWebRequest()); }
};

template <DestructionMode Mode>
void BuildRubbleHeap(SceneObject& exhibit) {
    DynamicVoxelObj& voxels = AddFigure(exhibit, "lighthouse");
    // Both kinds of piece become rubble, those that a hit knocks out and those that are cut off
    // from the foot, so either can be hit again.
    Alter(voxels.isoSettings, [](IsoSettings& settings) { settings.isolationFragmentPrefab = Rubble(); });
    Alter(voxels.dynamicSettings, [](DynSettings& settings) {
        settings.destructionMode = Mode;
        settings.fragmentPrefab = Rubble();
    });
    // Without this the provider would load the file by itself, besides the Fetcher's request.
    exhibit.Get<VoxFileDataProvider>()->SetEnabled(false);
    exhibit.Add<Fetcher>();
}

}  // namespace

void BuildFragmentStation(SceneObject& stage) {
    using enum DestructionMode;
    // Static, because the exhibit keeps only a span of the table and reads it again at each change
    // of mode.
    static constexpr Exhibit::Variant Variants[] = {
        {"Tap the lighthouse: a hit breaks into rounded chunks", BuildLighthouse<SphereBasedFragments>},
        {"Tap the lighthouse: a hit comes out in one piece", BuildLighthouse<SingleFragment>},
        {"Tap the lighthouse: a hit scatters single voxels", BuildLighthouse<VoxelFragment>},
        {"Tap the lighthouse: a hit simply vanishes", BuildLighthouse<Remove>},
    };
    AddCubrixStation(stage, Variants);
}

void BuildShapeStation(SceneObject& stage) {
    static constexpr Exhibit::Variant Variants[] = {
        {"Tap the block to scoop out a ball", BuildCube<DestructionType::Sphere>},
        {"Tap the block to cut out a cube", BuildCube<DestructionType::Cube>},
        {"Tap the block to drill right through it", BuildCube<DestructionType::Line>},
    };
    AddCubrixStation(stage, Variants);
}

// DestructionMode and IsolationMode both have a Remove, so each function brings in only the names
// of the one it needs.
void BuildIslandStation(SceneObject& stage) {
    using enum IsolationMode;
    static constexpr Exhibit::Variant Variants[] = {
        {"Cut the tree: what loses its hold on the ground falls", BuildTree<Fragment>},
        {"Cut the tree: it hangs from its top, so the trunk drops", BuildTree<Fragment, IsolationOrigin::ZPos>},
        {"Cut the tree: what comes loose vanishes", BuildTree<Remove>},
        {"Cut the tree: what comes loose stays in the air", BuildTree<None>},
    };
    AddCubrixStation(stage, Variants);
}

void BuildRubbleStation(SceneObject& stage) {
    using enum DestructionMode;
    static constexpr Exhibit::Variant Variants[] = {
        {"Break the lighthouse, then tap the chips: they jump or burst", BuildRubbleHeap<SphereBasedFragments>},
        {"Break the lighthouse, then tap the large pieces: they break again", BuildRubbleHeap<SingleFragment>},
    };
    AddCubrixStation(stage, Variants);
}

}  // namespace scenes
