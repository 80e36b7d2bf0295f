#include "content/templates/fever/Fuel.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/models/fever/FeverParts.h"
#include "content/templates/Fleeting.h"
#include "content/templates/fever/CubeBlock.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FillHeight.h"
#include "game/runner/fever/Teseract.h"
#include "game/runner/fever/TeseractDamageText.h"
#include "game/runner/fever/TeseractRocket.h"
#include "game/runner/fever/TeseractRocketCube.h"
#include "game/runner/fever/TeseractRocketCubeHolder.h"

using namespace engine;
using namespace models;

namespace templates {
namespace {

/// Every second hit frees what is left of a layer, so the size of a layer sets the price of fever: one hand that goes
/// for every block opens the first gate, and it takes a strong row to open the third.
constexpr int Side = 9, Storeys = 5;
constexpr float BlockWidth = 1.74f, CubeSize = BlockWidth / float(Side);
constexpr float PlinthHeight = 0.44f;

SceneObject& DamageText() {
    // It sends itself back, a while after the last hit that it counts.
    return Template("Teseract Damage Text", [](SceneObject& root) {
        auto& text = root.Add<TeseractDamageText>();
        text.PoolableObject = root.Add<PoolableObject>();
        text.DamageText = kit::WorldLabel(root, "", {.size = 0.6f, .faceCamera = true});
    });
}

void AddPlinth(SceneObject& parent, float width, std::string name) {
    kit::Mesh(parent, FuelPlinth(width, PlinthHeight), {.name = "Plinth"});
    kit::WorldLabel(
        parent, std::move(name),
        {.position = {0, PlinthHeight / 2, -width / 2 - 0.06f}, .size = 0.36f, .box = {width - 0.08f, PlinthHeight}});
}

CubeBlock& AddCubes(SceneObject& parent, std::string name) {
    auto& block = parent.AddChild(std::move(name)).Add<CubeBlock>();
    block.mesh = FuelCube();
    block.side = Side;
    block.layers = Storeys;
    block.floorHeight = FillHeight::RocketFloor;
    return block;
}

void AddSlots(TeseractRocket& rocket, SceneObject& grid, CubeBlock& block) {
    const Ref<TeseractRocketCube> cube = LooseCube().Get<TeseractRocketCube>();
    rocket._colorPartsList.resize(TeseractRocket::Bands);
    for (int i = 0; i < block.CubeCount(); ++i) {
        auto& slot = grid.AddChild("Slot", block.PlaceOf(i)).Add<TeseractRocketCubeHolder>();
        slot._poolableObject = cube;
        block.slots.push_back(slot);
        rocket._colorPartsList[block.BandOf(i)].CubeHolders.push_back(slot);
    }
    rocket._cubes = block.slots;
    rocket.OrderCubes();
}

/// The fever piece counts these one by one. They ride ahead of the block, which stops as soon as it touches a gate.
void AddCargo(SceneObject& root, float z) {
    constexpr int Pieces = 31;  // A third of a star.
    SceneObject& cargo = root.AddChild("Cargo", Vec3(0, 0.2f, z));
    for (int i = 0; i < Pieces; ++i) kit::Trigger(cargo, {.size = Vec3(0.1f), .layer = Layers::CrystalPiece});
}

}  // namespace

SceneObject& LooseCube() {
    return Template("Loose Cube", [](SceneObject& root) {
        auto& cube = root.SetLocalScale(CubeSize).Add<TeseractRocketCube>();
        cube._poolableObject = root.Add<PoolableObject>();
        cube._meshRenderer = root.Add<MeshRenderer>();
        cube._meshRenderer->mesh = FuelCube();
        cube._meshRenderer->castShadows = false;
        // A mere point, so that one at the edge of the belt gets past the gates on the road.
        kit::RoundTrigger(root, {.radius = 0.05f, .layer = Layers::CrystalPiece});
    });
}

SceneObject& FuelBlock() {
    return Template("Teseract Rocket", [](SceneObject& root) {
        constexpr float Metre = 1 / TeseractRocket::FullScale, Height = PlinthHeight + Storeys * CubeSize;
        auto& rocket = root.SetLocalScale(TeseractRocket::FullScale).Add<TeseractRocket>();
        rocket._poolableObject = root.Add<PoolableObject>();
        rocket._damageTextPrefab = DamageText().Get<TeseractDamageText>();
        rocket._collider = kit::Trigger(root, {.size = Vec3(BlockWidth, Height, BlockWidth) * Metre,
                                               .center = {0, Height / 2 * Metre, 0},
                                               .layer = Layers::Charge});
        for (const Color color : FuelColors) rocket._rocketMaterials.push_back(FuelMaterial(color));

        SceneObject& body = root.AddChild("Body").SetLocalScale(Metre);
        AddPlinth(body, BlockWidth + 0.2f, "FEVER FUEL");
        // In front, so that the cubes fly up the road, where they stay in sight.
        rocket._origin = body.AddChild("Origin", Vec3(0, Height - 0.2f, -BlockWidth * 0.62f));
        kit::Twinkles(body, {.position = {0, Height - 0.3f, -0.3f}, .color = palette::White, .rate = 4, .scale = 1.6f});

        SceneObject& grid = body.AddChild("Grid", Vec3(0, PlinthHeight + CubeSize / 2, 0)).SetLocalScale(CubeSize);
        CubeBlock& outer = AddCubes(grid, "Outer");
        rocket._outerMesh = outer;
        rocket._innerMesh = AddCubes(grid.AddChild("Refill").SetLocalScale(0), "Inner");
        AddSlots(rocket, grid, outer);
    });
}

SceneObject& ChargeBlock() {
    return Template("Teseract", [](SceneObject& root) {
        constexpr float Width = 1, Height = 1.05f, Top = PlinthHeight + Height;
        auto& block = root.Add<Teseract>();
        block._teseractGrowAmount = 25;
        block._poolableObject = root.Add<PoolableObject>();
        block._boxCollider =
            kit::Trigger(root, {.size = {Width, Top, Width}, .center = {0, Top / 2, 0}, .layer = Layers::Charge});
        AddCargo(root, Width / 2 + 0.3f);
        AddPlinth(root, Width + 0.1f, "FUEL");

        SceneObject& tank = root.AddChild("Tank", Vec3(0, PlinthHeight, 0));
        kit::Mesh(tank, TankFrame(Width, Height));
        const kit::Shape inside = kit::Box({Width, Height, Width}).Move(0, Height / 2, 0);
        kit::Mesh(tank, inside, {.name = "Glass", .material = kit::Glass(FeverPink.Lighter(0.6f).WithAlpha(0.35f))});
        const kit::Shape fuel = inside.Scale(0.92f, 1, 0.92f).Gradient(FeverPink, FuelColors[1]).Glowing(0.7f);
        block._teseractGrowObject = kit::Mesh(tank, fuel, {.name = "Fuel"}).Object();
        block._percentValueText = kit::WorldLabel(
            tank, "0%", {.position = {0, Height / 2, -Width / 2 - 0.1f}, .size = 0.62f, .box = {Width + 0.1f, Height}});
        block._canvasObject = block._percentValueText->Object();
    });
}

void AddBeltCatch(SceneObject& object, float z) {
    // It keeps clear of the row, and of the look ahead by which fever rockets find their targets.
    kit::Trigger(object, {.size = {measures::FeverLaneWidth + 0.1f, 1, 1},
                          .center = {measures::FeverLaneX, 0.5f, z},
                          .layer = Layers::Gate});
}

}  // namespace templates
