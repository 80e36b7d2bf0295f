/*
 * Builds two pages that show fever pieces in front of a firing row at the height of the real road.
 * Both use a bench component that keeps one pooled object on show: offering another hands the last
 * one back first, and so does disabling the bench. The fever itself runs in a shared manager, so
 * the bench also ends it and sends the loose cubes back when it is disabled.
 */
#include "content/Measures.h"
#include "content/scenes/Showroom.h"
#include "content/scenes/gallery/Pages.h"
#include "content/templates/Road.h"
#include "content/templates/fever/Fuel.h"
#include "content/templates/fever/SetPieces.h"
#include "content/templates/targets/Humans.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/fever/TeseractRocketCube.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;
using namespace measures;

namespace scenes {
namespace {

SceneObject& Take(SceneObject& original, Vec3 position) {
    return LevelManager::Instance().GetOrAddPool(original).Get(position);
}

/// Loose cubes land at the height of the real road, so these pages lift the row on to a piece of it.
class FeverBench : public Component {
public:
    /// Lays one thing out in place of the last.
    void Offer(SceneObject& original, float z) {
        Clear();
        _offered = Take(original, {0, RoadY, z});
    }

    void StartFever() {
        Offer(templates::RoadCrowd(), 8);
        _offered->Get<HumanGroup>()->SetPower(14);
        FeverModeManager& fever = FeverModeManager::Instance();
        tween::Kill(fever);  // The last one's timer would cut this one short.
        fever.EndFeverMode();
        // Levels go round 1, 2, 3: a FeverLevel of 0 or 3 asks for 1, and 2 asks for 3.
        fever.EnableFeverMode(fever.FeverLevel % 3 + 1);
    }

private:
    void OnFirstFrame() override {
        Player& row = *GameManager::Instance().Player;
        row.SetWeapons(2, SuperHeroType::Ferrox);
        row.Object().SetPosition({0, RowY, -2});
    }

    void OnDisable() override {
        Clear();
        // The manager may be gone before the bench at teardown, so it is asked for only while it
        // exists.
        if (FeverModeManager::HasInstance()) FeverModeManager::Instance().EndFeverMode();
        for (const Ref<TeseractRocketCube>& cube : FindAll<TeseractRocketCube>()) cube->SendToPool();
    }

    void Clear() {
        if (!_offered) return;
        if (const Ref<HumanGroup> crowd = _offered->Get<HumanGroup>()) crowd->DestroyHumans();
        // The field is emptied before the object goes back, so a second Clear finds nothing and
        // cannot return it twice.
        std::exchange(_offered, {})->Get<PoolableObject>()->Destroy();
    }

    Ref<SceneObject> _offered;
};

FeverBench& AddBench(SceneObject& stage) {
    for (const float z : {0.0f, PieceLength}) templates::RoadLooks().front().Road->Copy({0, RoadY, z}, {}, stage);
    AddFiringRow(stage);
    return stage.Add<FeverBench>();
}

}  // namespace

void BuildFuelPage(SceneObject& stage) {
    FeverBench& show = AddBench(stage);
    templates::FeverPiece().Copy({0, RoadY, 11}, {}, stage);
    // Since show is a reference, the lambda refers to the component and not to a local, and works
    // after this function returns for as long as the component lives.
    const auto offerCubes = [&show] { show.Offer(templates::FuelBlock(), 3); };
    show.Schedule(0, offerCubes);

    const Bench bench(stage, "Fuel rides the belt and turns into stars. Three stars open a fever gate.");
    bench.AddButton("CUBES").Join(&show, offerCubes);
    bench.AddButton("TANK").Join(&show, [&show] { show.Offer(templates::ChargeBlock(), 1); });
}

void BuildFeverPage(SceneObject& stage) {
    FeverBench& show = AddBench(stage);
    templates::FireIceOrLightning().Copy({0, RoadY, 22}, {}, stage);

    const Bench bench(stage, "");
    bench.AddButton("ROCKETS").Join(&show, [&show] { show.StartFever(); });
    bench.AddButton("ELEMENT").Join(&show, [] { NextElement(); });
}

}  // namespace scenes
