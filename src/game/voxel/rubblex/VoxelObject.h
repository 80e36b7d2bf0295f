#pragma once

#include "engine/Core.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/surfaces/Material.h"
#include "game/voxel/rubblex/data/FragmentFile.h"
#include "game/voxel/rubblex/data/Settings.h"

class DebrisHeap;

namespace engine {
class MeshRenderer;
}

namespace Rubblex {

class CollapseBuilder;
class FragmentBuilder;
class VoxelFragment;
class VoxelMeshBuilder;

/// A model of a .vox file that can be shot to pieces. It keeps the model's grid, and after every change has a worker
/// make a new mesh and collider from it.
class VoxelObject : public engine::Component {
public:
    /// Which builder makes the meshes after the first: `MeshBuilder`, `MeshBuilderSafe` or `MeshBuilderParallel`.
    enum class GenerationType : int { Normal = 0, Safe = 1, Fast = 2 };
    /// What lies at the object's origin: the corner of the grid, or the middle or least corner of the first mesh.
    enum class PivotType : int { Standard = 0, Center = 1, Min = 2 };
    enum class DestructionType : int {
        PassiveVoxelRemoval = 0,     ///< Voxels vanish.
        ActiveVoxelRemoval = 1,      ///< They fly off as cubes.
        FragmentationRemoval = 2,    ///< They fly off in clumps.
        PreCalculatedFragments = 3,  ///< Fragments that were cut beforehand break away.
    };

    // The model
    std::string path;         ///< In the assets.
    std::string webLocation;  ///< For a build without files of its own: the address from which it fetches the assets.
    bool exportMesh = false;
    bool buildEntire = true;  ///< Each further model of the file gets an object of its own.
    int buildModel = 0;       ///< Otherwise, the one to build.
    float objectScale = 1;    ///< The width of a cell.
    PivotType pivotType = PivotType::Standard;
    engine::MaterialPtr material;
    bool isResetable = false;
    bool notBuildOnStart = false;

    // Its meshes
    GenerationType generationType = GenerationType::Safe;
    bool scheduleParallel = false;
    bool use32BitInt = false;
    int loadingTime = 1;             ///< Frames that a build may take before the main thread waits for it.
    bool delayRecalculation = true;  ///< Pieces show up in the same frame as the mesh that lacks them.

    // Its body, and those of its pieces
    bool startWithPhysics = false;
    bool createCollider = true;
    bool useConvexCollider = false;
    bool addVoxelCollider = false;  ///< It damages the voxel objects that it runs into.
    float collisionScale = 1;       ///< Of those hits.
    float totalMass = 10;           ///< Of a full grid. A piece weighs its share.
    float drag = 0;
    float angularDrag = 0.05f;
    engine::Constraints constraints = engine::Constraints::None;
    bool interpolation = true;

    // Its destruction
    bool destructible = false;
    DestructionType destructionType = DestructionType::PreCalculatedFragments;
    bool relativeSize = false;                  ///< Clumps grow with the strength of the hit instead of by chance.
    engine::Ref<engine::SceneObject> particle;  ///< A template, shown where single voxels go, in their colour.
    engine::Ref<DebrisHeap> debris;             ///< Takes cubes and clumps. Without it nothing bounds them.
    Shared<DestructionGeneralSettings> destructionGS;
    Shared<DestructionSoundSettings> destructionSS;
    Shared<DestructionFragmentNRSettings> destructionFNRS;
    Shared<DestructionFragmentRSettings> destructionFRS;
    Shared<DestructionPreFragmentSettings> destructionPFS;
    bool collapse = false;           ///< What no longer touches the biggest part falls off.
    bool physicsOnCollapse = false;  ///< The rest then becomes a body, if more than the limit fell.
    int collapsePhysicsLimit = 0;
    bool destroyWhenFullyDestroyed = true;
    bool destroyDestructionPercentage = false;  ///< Keeps track of the next two.
    float destructionPercentage = 0;            ///< From 0 to 1.
    int initialVoxelCount = 0;
    bool debug = false;  ///< Logs its progress, and gives each precomputed fragment a colour of its own.

    /// A hit raises one of these two, with its point and strength, and with the destroyed share if that is tracked.
    Shared<engine::Event<engine::Vec3, float>> onDestruction;
    Shared<engine::Event<engine::Vec3, float, float>> onDestructionPercentage;
    Shared<engine::Event<>> onFullyDestructed;

    // What it has built
    engine::Ref<engine::MeshRenderer> meshFiler;  ///< On the child whose space is the grid. None until it is built.
    engine::Ref<engine::SceneObject> fragmentParent;
    VoxelData data;
    bool activeRb = false;  ///< It has become a body.

    // Loading and meshing, in VoxelObject.cpp

    void DrawVoxelFile(const engine::VoxFile& file);
    /// A model with a voxel outside its size builds nothing.
    void BuildModel(const engine::VoxModel& model, int modelIndex);
    /// Of builds that overlap, only the newest is shown.
    engine::Sequence CreateVoxelMesh(engine::Ref<engine::MeshRenderer> filter, bool forceSafe);
    /// Makes it whole again. With `removeFragments` its fragments and clumps are taken back, too.
    void ResetModel(bool removeFragments);
    /// Gives it the default settings.
    void Reset();
    /// Waits for its jobs and drops their results.
    void ForceJobDispose();
    void QuitRecalculation();

    /// These fetch from `webLocation`. A failure is logged, and the first then calls back with no models.
    engine::Sequence LoadAsset(std::string file, std::function<void(const engine::VoxFile&)> callback);
    engine::Sequence ProcessWebGLFragments(std::string file, std::function<void(std::string_view)> callback,
                                           std::function<void()> notFoundCallback);

    // Fragments and collapse, in VoxelObjectPieces.cpp

    /// By child index. A slot may be empty.
    const engine::List<engine::Ref<VoxelFragment>>& FragmentsT() const { return fragmentsT; }

    // Hits and the boss's saved damage, in VoxelObjectHits.cpp

    /// The point and the normal are in the world. `overrideMax` stands in for `maxVoxelDistance` unless it is -1.
    void AddDestruction(float strength, engine::Vec3 point, engine::Vec3 normal, float overrideMax = -1);
    void OnVoxelCollision(const engine::Collision& collision, float scale);
    /// Replays the damage that is saved for this part of the boss.
    void Dispose();
    /// The child indexes of the fragments that it has lost. Null unless it is a part of the boss.
    engine::List<int>* SavedDamage();

private:
    struct Hit {
        engine::Vec3 point, normal;
        float relativeVel;
        float maxDistance;
    };

    /// What is under way, and what a copy of the object must not think is its own.
    struct Activity {
        std::shared_ptr<VoxelMeshBuilder> builder;         ///< The newest build. Its sequence holds it too.
        std::shared_ptr<FragmentBuilder> fragmentBuilder;  ///< Likewise. Hits take turns at searching.
        std::shared_ptr<CollapseBuilder> collapseBuilder;
        engine::SequenceHandle recalculationI;
        int destructionCount = 0;
        bool needsCollapsing = false;
        bool wasInterrupted = false;  ///< It was switched off while its mesh was behind its grid.
        engine::List<engine::Ref<engine::SceneObject>> activateOnRecalculation;
    };

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnQuit() override { ForceJobDispose(); }

    void BuildFurtherModel(const engine::VoxModel& model, int modelIndex);
    void AddMeshChild(int modelIndex);
    void FinishModel();
    void Recalculate();
    std::shared_ptr<VoxelMeshBuilder> StartBuilder(GenerationType type) const;
    void ProcessPivot();
    void BecomeEmpty();
    void BecomeBody();
    void SetUpBody(engine::RigidBody& body) const;

    void PrecalculateFragments(int modelIndex);
    void ProcessFragments(std::string_view text);
    void LoadFragments();
    void BuildFragments(const FragmentList& fragments);
    engine::RigidBody& Release(VoxelFragment& fragment);
    void RemoveVoxelsOf(const VoxelFragment& fragment);
    void FinishCollapse();
    float MassOf(size_t voxelCount) const { return totalMass * float(voxelCount) / float(data.CellCount()); }
    engine::RigidBody& AddPiece(std::string name, engine::Ref<engine::SceneObject> parent, engine::Vec3 cell,
                                size_t voxelCount) const;
    void AddCube(int voxel, engine::Vec3 impulse);
    void AddClump(std::string_view suffix, std::span<const engine::ModelVoxel> voxels, engine::Vec3 impulse);
    void ShowWithMesh(engine::SceneObject& piece);
    void ShowWaitingPieces();

    void ComputeCollision(float relativeVel, engine::Vec3 point, engine::Vec3 normal, float overrideMax);
    engine::Sequence CreateDestruction(Hit hit);
    engine::Sequence RemoveVoxels(Hit hit);
    engine::Sequence RemoveClumps(Hit hit);
    engine::Sequence ReleaseSearchedFragments(Hit hit, int count);
    void ReleaseNearestFragments(const Hit& hit);
    engine::Sequence DelayedCloseFragment(engine::Ref<VoxelFragment> fragment);
    void Announce(const Hit& hit);
    int VoxelBudget(const Hit& hit) const;
    /// Its record in the save, or -1 unless it is a part of the boss.
    int PlaceInSave();

    VoxelData dataCopy;  ///< Untouched, when it is resetable.
    engine::List<engine::Ref<VoxelFragment>> fragmentsT;
    bool pivotSet = false;
    engine::Transient<Activity> _now;
};

}  // namespace Rubblex
