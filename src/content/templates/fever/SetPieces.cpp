/*
 * Builds rows of gates across the road: three fever gates with a fuel tank beside them, or a
 * choice of two or three elements. Both kinds take their openings from AddDoorway, which divides
 * one total width by the number of gates, and then add their own scripts, faces and labels. A
 * parent component on the root has to exist before the gates, because each gate refers to it and
 * is entered in its lists. Those lists are filled in step, so that one index means the same gate
 * in all of them.
 */
#include "content/templates/fever/SetPieces.h"

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/fever/FeverParts.h"
#include "content/models/targets/GateParts.h"
#include "content/templates/fever/CubeBlock.h"
#include "content/templates/fever/Elements.h"
#include "content/templates/fever/Fuel.h"
#include "content/templates/targets/Gates.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"
#include "game/runner/elements/ElementGate.h"
#include "game/runner/fever/FeverGate.h"
#include "game/runner/fever/FeverGateParent.h"
#include "game/runner/fever/FillHeight.h"
#include "game/runner/fever/TeseractRocket.h"

using namespace engine;
using namespace measures;
using namespace models;

namespace templates {
namespace {

// A gate's number of rockets is its index plus one, and AddRocketIcons has layouts for one to
// three, so a fourth gate would need a fourth layout and size.
constexpr int FeverGateCount = 3, StarsPerGate = 3;
// The middle of the header, which sits on top of the pane. Labels, sockets and stars share this
// height.
constexpr float HeaderY = GatePaneHeight + GateHeaderHeight / 2;
constexpr float StarZ = -0.2f, StarRadius = 0.23f, StarSpacing = 0.43f;

/// What the gates of both pieces are made of.
struct Doorway {
    // References to what already stands in the scene: a Doorway owns nothing and is only used
    // while its piece is being built.
    SceneObject& root;
    BoxCollider& trigger;
    MeshRenderer &frame, &pane;
};

/// One of `count` that share the width of a pair of gates.
Doorway AddDoorway(SceneObject& piece, int index, int count) {
    // Baked on the first call and shared by all later gates, so the meshes have one fixed width
    // and the body's scale fits them to the row.
    static const MeshPtr frameMesh = kit::Bake(GateFrame()), paneMesh = kit::Bake(GatePane());
    // Two gates are each PairWidth wide, centred at -1/2 and +1/2 of it. Three are 2/3 of
    // PairWidth wide, centred at -2/3, 0 and +2/3, so either row covers the same span.
    const float width = 2 * PairWidth / float(count);
    SceneObject& root = piece.AddChild("Gate", Vec3(width * (float(index) - float(count - 1) / 2), 0, 0));
    // Only the frame and the pane are squeezed. The trigger gets its real width, and whatever is
    // added to the root later, such as text and icons, keeps its proportions.
    SceneObject& body = root.AddChild("Body").SetLocalScale({width / PairWidth, 1, 1});
    return {root,
            kit::Trigger(root,
                         {.size = {width, GateHeight, 0.2f}, .center = {0, GateHeight / 2, 0}, .layer = Layers::Gate}),
            kit::Mesh(body, frameMesh, {.name = "Frame"}),
            kit::Mesh(body, paneMesh, {.name = "Pane", .position = {0, 0, 0.03f}})};
}

/// As many rockets as a volley will have, which fill with colour from the bottom up.
GateIcons AddRocketIcons(SceneObject& gate, int count) {
    // Both tables are indexed by count - 1, so count must be from 1 to 3. The offsets are in units
    // of the 120 by 150 canvas.
    const List<Vec2> Places[] = {{{0, 0}}, {{-20, 28}, {20, -28}}, {{0, 40}, {-28, -30}, {28, -30}}};
    constexpr float Sizes[] = {104, 76, 62};
    SceneObject& face = kit::WorldCanvas(gate, "Face", {0, GatePaneHeight / 2, -0.06f}, {120, 150});
    GateIcons icons;
    for (const Vec2& at : Places[count - 1]) {
        const kit::Place place{kit::Center, at, Vec2(Sizes[count - 1])};
        // Two icons share each place: a dark one as the backdrop and a coloured one over it. Only
        // the coloured one is listed, so filling it leaves the backdrop whole.
        kit::Icon(face, "🚀", place).color = palette::Ink.WithAlpha(0.75f);
        icons.gateIcons.push_back(kit::Icon(face, "🚀", place));
        icons.gateIcons.back()->fillMode = FillMode::Vertical;
    }
    return icons;
}

/// The sockets belong to the gate, the stars to the piece: they come flying along its x.
GateTeseract AddStars(SceneObject& piece, SceneObject& gate) {
    static const kit::Shape shape = kit::Star(StarRadius, 0.14f);
    // 12% larger than the shape the sockets are made from, so a star that has landed covers its
    // socket.
    static const MeshPtr star = kit::Bake(shape.Scale(1.12f).Paint(palette::Gold).Glowing(0.7f));
    // The row starts at its first socket, so the mesh is shifted left by one spacing to centre it.
    // That shift, like the i - 1 for the stars, suits exactly three: -0.43, 0 and 0.43.
    static const MeshPtr sockets =
        kit::Bake(shape.Scale(1, 1, 0.3f).Paint(palette::Ink).Row(StarsPerGate, {StarSpacing, 0, 0}));
    kit::Mesh(gate, sockets, {.name = "Sockets", .position = {-StarSpacing, HeaderY, -0.12f}, .castShadows = false});

    GateTeseract stars;
    for (int i = 0; i < StarsPerGate; ++i) {
        // The gate is a direct child of the piece, so its local x can be added to as it is, and
        // the star lines up with its socket.
        SceneObject& holder =
            piece.AddChild("Star", Vec3(gate.LocalPosition().x + StarSpacing * float(i - 1), HeaderY, StarZ));
        // A star holds double size for the first 0.24 seconds, then shrinks to its own size by
        // 0.6.
        kit::Animate(kit::Mesh(holder, star, {.castShadows = false}).Object(),
                     AnimationClip::Once(0.6f).Scale("", {{0, Vec3(2)}, {0.4f, Vec3(2)}, {1, Vec3(1)}}));
        kit::Twinkles(holder, {.color = palette::Gold}).settings.delay = 0.2f;
        stars.GateTeseracts.push_back(holder);
    }
    return stars;
}

// The gate's level runs from 1 to 3 and is also the number of rockets on its face.
void AddFeverGate(FeverGateParent& piece, int index) {
    const Doorway doorway = AddDoorway(piece.Object(), index, FeverGateCount);
    auto& gate = doorway.root.Add<FeverGate>();
    gate._FeverGateParent = piece;
    gate._feverLevel = index + 1;
    gate._gatePoleObjects = {doorway.frame};
    gate._gateGlassObject = doorway.pane;
    gate._greenMaterial = GateFrameMaterial(palette::Good);
    gate._grayMaterial = GateFrameMaterial(palette::Muted);
    gate._glassGreenMaterial = GatePaneMaterial(palette::Good);
    gate._glassGrayMaterial = GatePaneMaterial(palette::Muted);

    // One entry goes into each of the four lists per gate. Skipping one would shift the later
    // gates' entries out of line.
    piece._feverGates.push_back(gate);
    piece._feverGateColliders.push_back(doorway.trigger);
    piece._gateIcons.push_back(AddRocketIcons(doorway.root, gate._feverLevel));
    piece._gateTeseracts.push_back(AddStars(piece.Object(), doorway.root));
}

/// It fills up once for each star.
MeshRenderer& AddTank(SceneObject& piece) {
    constexpr int Side = 6, Storeys = 9;
    // Six cubes of 0.16 take 0.96 of the 1.04 width, which leaves 0.04 on either side. Nine
    // storeys take 1.44 of the height of 1.5.
    constexpr float CubeSize = 0.16f, Width = 1.04f, Floor = 0.78f, Height = Storeys * CubeSize + 0.06f;
    SceneObject& machine = piece.AddChild("Machine", Vec3(FeverLaneX - 0.03f, 0, 0));
    kit::Mesh(machine, FuelIntake(Width + 0.14f, Floor) + TankFrame(Width, Height).Move(0, Floor, 0));
    kit::Mesh(machine, kit::Box({Width, Height, Width}).Move(0, Floor + Height / 2, 0),
              {.name = "Glass", .material = kit::Glass(FeverPink.Lighter(0.7f).WithAlpha(0.16f))});
    kit::WorldLabel(machine, "FUEL", {.position = {0, Floor - 0.18f, -Width / 2 - 0.13f}, .size = 0.34f});
    const kit::Shape emblem = kit::Star(0.4f, 0.22f).Paint(palette::Gold).Glowing(0.6f);
    kit::Spin(kit::Mesh(machine, emblem, {.position = {0, Floor + Height + 0.45f, 0}}).Object(), axis::Up, 3);

    // The outlet lies at the height and depth of the stars. Subtracting it again from the position
    // of the cubes puts them back over the tank's floor, at 0.78 + 0.08 = 0.86, the middle of the
    // lowest storey.
    const Vec3 outlet{0, HeaderY, StarZ};
    SceneObject& cubes =
        machine.AddChild("Outlet", outlet).AddChild("Cubes", Vec3(0, Floor + CubeSize / 2, 0) - outlet);
    auto& block = cubes.SetLocalScale(CubeSize).Add<CubeBlock>();
    block.mesh = FuelCube();
    block.castShadows = false;
    block.side = Side;
    block.layers = Storeys;
    block.floorHeight = FillHeight::EmptyTank;
    // Each storey takes a ninth of the range from empty to full, so changing the number of storeys
    // keeps the ends of the range.
    block.heightPerLayer = (FillHeight::FullTank - FillHeight::EmptyTank) / Storeys;
    // Materials follow the order of BandOfMaterial, and each entry there must be a valid index
    // into FuelColors.
    for (const int band : TeseractRocket::BandOfMaterial) block.materials.push_back(FuelMaterial(FuelColors[band]));
    block.SetFloat(FillHeight::Name, FillHeight::EmptyTank);
    return block;
}

// Takes the first `count` kinds, so a row of two has no lightning; count may not exceed three.
void BuildElementChoice(SceneObject& root, int count) {
    constexpr GateEnumType Kinds[] = {GateEnumType::Fire, GateEnumType::Ice, GateEnumType::Lightning};
    root.Add<PoolableObject>();
    // Under the road and out of everything's way: only there for the sweeper to find.
    kit::Trigger(root, {.center = {0, -5, 0}, .layer = Layers::Gate});
    auto& piece = root.Add<ElementGateParent>();
    for (int i = 0; i < count; ++i) {
        const GateLook& look = LookOf(Kinds[i]);
        const Doorway doorway = AddDoorway(root, i, count);
        doorway.frame.SetSharedMaterial(GateFrameMaterial(look.color));
        doorway.pane.SetSharedMaterial(GatePaneMaterial(look.color));
        // The text box follows the trigger's width, so the header fits the narrower gates of a row
        // of three as well.
        kit::WorldLabel(doorway.root, look.header,
                        {.position = {0, HeaderY, -0.13f},
                         .size = 0.38f,
                         .box = {doorway.trigger.size.x - 0.12f, GateHeaderHeight}});
        // Stored first and then shown from the list, so the piece holds the same icon that the
        // gate displays.
        piece._gateIcons.push_back(kit::Emoji(look.icon));
        kit::Picture(kit::WorldCanvas(doorway.root, "Face", {0, GatePaneHeight / 2, -0.06f}, Vec2(110)), "Icon",
                     kit::Inset(), piece._gateIcons.back());
        // The loop index serves as the element index here, so Kinds must stay in the order fire,
        // ice, lightning.
        AddElementParticles(doorway.root, i, {.position = {0, GateHeight, 0}, .rate = 9, .scale = 1.2f});

        // The leading colons pick the global class, whatever this namespace has under the same
        // name.
        auto& gate = doorway.root.Add<::ElementGate>();
        gate._ElementGateParent = piece;
        gate._elementLevel = i + 2;
        piece.elementGates.push_back(gate);
        piece._ElementGateColliders.push_back(doorway.trigger);
    }
}

}  // namespace

SceneObject& FeverPiece() {
    return Template("Fever Gate", [](SceneObject& root) {
        root.Add<PoolableObject>();
        AddBeltCatch(root, 0.2f);
        auto& piece = root.Add<FeverGateParent>();
        piece._wholeTeseractMesh = AddTank(root);
        for (int i = 0; i < FeverGateCount; ++i) AddFeverGate(piece, i);
        kit::WorldLabel(root, "FEVER",
                        {.position = {0, GateHeight + 0.45f, 0}, .size = 1.05f, .color = FuelColors[1].Lighter(0.4f)})
            .shade = FeverPink;
    });
}

SceneObject& FireOrIce() {
    return Template("Two Element Gates", [](SceneObject& root) { BuildElementChoice(root, 2); });
}

SceneObject& FireIceOrLightning() {
    return Template("Three Element Gates", [](SceneObject& root) { BuildElementChoice(root, 3); });
}

}  // namespace templates
