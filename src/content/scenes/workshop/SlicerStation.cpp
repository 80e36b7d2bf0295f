/*
 * Builds a stage for three kinds of cut: a tray of snacks sliced along a blade, a bandit turned
 * into a plain mesh and chopped, and a giant that its own component cuts. One bench component
 * holds what is standing, and the buttons act on that. A tray that is gone is replaced on the next
 * frame, while the bandit and the giant are put back by a timer after their cut.
 */
#include "content/kit/Bodies.h"
#include "content/kit/Model.h"
#include "content/scenes/workshop/Stations.h"
#include "content/templates/targets/Humans.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/targets/Human.h"
#include "game/slicing/SceneSlicers.h"
#include "game/slicing/SliceableHuman.h"
#include "game/slicing/SliceablePart.h"

using namespace engine;

namespace scenes {
namespace {

// The blade is placed at the fruit and the chopper at the bandit's waist from these same values,
// so moving a target takes its cutter along.
constexpr Vec3 FruitAt{0, 1, -1.2f}, BanditAt{-1.3f, 0, 2.2f}, GiantAt{1.1f, 0, 4};
constexpr Vec3 Waist{0, 0.65f, 0};
constexpr float RestockSeconds = 2;

void AddSnack(SceneObject& tray, const kit::Shape& shape, float x, Color inside) {
    SceneObject& snack = kit::Mesh(tray, shape, {.name = "Snack", .position = {x, 0, 0}}).Object();
    snack.Add<MeshTarget>().cutFace = Share(Material{.color = inside, .emission = inside.Darker(0.8f)});
}

void BuildTray(SceneObject& tray) {
    tray.SetLocalPosition(FruitAt).Add<SliceablePart>();
    const auto rind = [](Vec3 p) {
        // The angle round the rind maps to -4 to 4, and each whole unit holds one light and one
        // dark stripe: eight pairs, each stripe 22.5 degrees wide. The 0.25 centres a light stripe
        // on angle 0, where the value is 0.25; at 22.5 degrees it is 0.75, which is dark.
        return Color::Hex(Repeat(std::atan2(p.z, p.x) * 4 / Pi + 0.25f, 1) < 0.5f ? 0x35D463 : 0x1E9A4A);
    };
    const auto icing = [](Vec3 p) { return Color::Hex(p.y > 0 ? 0xFF8AD0 : 0xE8A672); };
    AddSnack(tray, kit::Sphere(0.62f, 16).PaintFaces(rind), -0.85f, palette::Bad);
    // Painted before it is turned, so the icing tilts with the ring instead of staying level.
    AddSnack(tray, kit::Torus(0.42f, 0.22f, 16, 8).PaintFaces(icing).Turn(-50, 0, 0), 0.85f, Color::Hex(0xFFF1D0));
}

/// Keeps something standing before each of the three kinds of cut.
class CuttingBench : public Component {
public:
    Ref<DynamicMeshSlicer> slicer;
    Ref<DynamicMeshSlice> chopper;

    void Slice() {
        SliceablePart& tally = *_tray->Get<SliceablePart>();
        // Only the first cut of a fresh tray starts a run; later presses go on cutting within it.
        // The test has to come before the count is raised.
        if (tally.SlicedCount() == 0) slicer->Run(DynamicMeshSlicer::DestroyMesh(_tray));
        tally.SetSliceablePart(tally.SlicedCount() + 1, tally.SliceableType());
        slicer->Cut();
        // Turns the blade after the cut, so the next one crosses it: the angle goes from 12
        // degrees to -20, then -52.
        slicer->Object().TurnLocal(Euler(0, 0, -32));
    }

    /// The chopper cuts plain meshes, so the bandit's pose is made into one.
    void Chop() {
        // Empty between a chop and the restock, so a second press in that time does nothing.
        if (!_bandit) return;
        const SliceableHuman& slicing = *_bandit->sliceableHuman;
        const SkinnedMeshRenderer& body = *slicing._playerMesh;
        // Round its waist, since that is where its pieces get their colliders.
        engine::Mesh pose = body.BakePose();
        // Moves the points down by 0.65, and the statue's position below adds the same amount
        // back, so the body stays in place while its origin shifts to the waist.
        for (Vec3& position : pose.positions) position -= Waist;
        SceneObject& statue = kit::Mesh(Object(), Share(std::move(pose)), {.position = BanditAt + Waist}).Object();
        kit::Body(statue.SetRotation(body.Object().Rotation())).AddForce({0, 4, 0}, ForceMode::VelocityChange);
        statue.Get<RigidBody>()->angularVelocity = {-2, 0, 3};
        statue.Add<SliceablePart>().SetSliceablePart(0, SliceableType::Enemy);
        MeshTarget& target = statue.Add<MeshTarget>();
        target.cutFace = slicing._insideMaterial;
        // Hands the bandit to the chopper and empties the bench's own reference in one step,
        // before the cut.
        chopper->_human = std::exchange(_bandit, {});
        chopper->Cut(target);
        Schedule(RestockSeconds, &CuttingBench::StandBandit);
    }

    void Quarter() {
        if (!_giant) return;
        _giant->PerformCutCPI({});
        Schedule(RestockSeconds, &CuttingBench::StandGiant);
    }

private:
    static SceneObject& Bandit() { return templates::CrowdMembers().front()->Object(); }

    void OnFirstFrame() override {
        StandBandit();
        StandGiant();
    }

    void OnFrame() override {
        // The reference turns empty once the tray is destroyed, so this check is all the
        // restocking the tray needs.
        if (!_tray) _tray = Object().AddChild("Tray", BuildTray);
    }

    void OnDisable() override {
        // The bandit comes from a pool and is not a child of the bench, so it is given back
        // through the manager, if that still exists.
        if (LevelManager::HasInstance()) LevelManager::Instance().FreePools();
    }

    void StandBandit() { _bandit = LevelManager::Instance().GetOrAddPool(Bandit()).Get(BanditAt).Get<Human>(); }

    /// Tall enough for the second cuts, which go a metre above and below the first.
    void StandGiant() {
        // A copy under the bench and not a pooled object, so its scale of 2.5 never ends up on a
        // bandit taken from the pool.
        _giant = Bandit().Copy(GiantAt, {}, Object()).SetLocalScale(2.5f).Get<SliceableHuman>();
        _giant->slicerOffset = 1.7f;
    }

    Ref<SceneObject> _tray;
    Ref<Human> _bandit;
    Ref<SliceableHuman> _giant;
};

}  // namespace

void BuildSlicerStation(SceneObject& stage) {
    CuttingBench& cutting = stage.Add<CuttingBench>();
    SceneObject& blade = stage.AddChild("Blade", FruitAt).SetLocalAngles({0, 0, 12});
    // The line is drawn 0.7 in front of the blade's centre, which clears the fruit's radius of
    // 0.62.
    kit::Mesh(blade, kit::Box({3.6f, 0.02f, 0.02f}).Move(0, 0, -0.7f),
              {.material = kit::Unlit(), .castShadows = false});
    cutting.slicer = blade.Add<DynamicMeshSlicer>();
    cutting.slicer->separation = 0.3f;
    cutting.chopper = stage.AddChild("Chopper", BanditAt + Waist).SetLocalAngles({0, 0, 35}).Add<DynamicMeshSlice>();
    cutting.chopper->separation = 0.4f;

    const Bench bench(stage, "Slice along the white line, chop the bandit into debris, or cut the giant in four.");
    bench.AddButton("SLICE", palette::Action).Wire(cutting, &CuttingBench::Slice);
    bench.AddButton("CHOP").Wire(cutting, &CuttingBench::Chop);
    bench.AddButton("QUARTER").Wire(cutting, &CuttingBench::Quarter);
}

}  // namespace scenes
