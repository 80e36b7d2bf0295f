/*
 * Builds the template of the level's end road and the pooled effect of a breaking tank. Finish()
 * puts FinishRoad on the root, then hands it to helpers that add one stretch each and store in its
 * fields what it needs at run time. Most places along the road derive from FinishLineZ: the first
 * tanks stand 9 beyond the line, the wall takes the place of an eleventh row, and the prize waits
 * 6 behind that. The wall has to exist before the tanks, because every tank is given its pane and
 * message.
 */
#include "content/templates/targets/Finish.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/targets/Treasure.h"
#include "content/models/world/Road.h"
#include "content/templates/Fleeting.h"
#include "content/templates/fever/Fuel.h"
#include "content/templates/targets/Pickups.h"
#include "game/runner/Layers.h"
#include "game/runner/finish/FinishLine.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/Gem.h"
#include "game/runner/finish/Money.h"
#include "game/runner/finish/MoneyTank.h"

using namespace engine;
using namespace measures;

namespace templates {
namespace {

constexpr int Rows = 10;
constexpr int Lanes = 3;
constexpr int WallRow = 7;  ///< Breaking a tank of this row raises the wall, in time for it to fade in.
constexpr float RowSpacing = 3;
constexpr float TankWidth = RoadWidth / Lanes;
constexpr float FirstRowZ = FinishLineZ + 9;
// With ten rows 3 apart, the last stands at FirstRowZ + 27 and the wall at FirstRowZ + 30, so
// changing Rows or RowSpacing moves the wall and the prize along.
constexpr float WallZ = FirstRowZ + Rows * RowSpacing;
constexpr float PrizeZ = WallZ + 6;
constexpr int RoadPieces = 3;
/// A tank's pickup sits 0.575 row spacings above its origin; that is sunk, so as to bring the pickup onto the lid.
constexpr float Sunk = 0.575f * RowSpacing - models::TankHeight;

// Both meshes are baked once and shared by the pieces. Only the decks go into _roadMeshs, so
// whatever is done through that list leaves the golden frames alone.
void AddRoad(FinishRoad& finish) {
    const MeshPtr deck = kit::Bake(models::RoadDeck(PieceLength)),
                  frame = kit::Bake(models::RoadFrame(PieceLength, palette::Gold));
    for (int i = 0; i < RoadPieces; ++i) {
        SceneObject& piece = finish.Object().AddChild("Deck", Vec3(0, 0, float(i) * PieceLength));
        finish._roadMeshs.push_back(kit::Mesh(piece, deck, {.material = kit::Matte(), .castShadows = false}));
        kit::Mesh(piece, frame, {.material = kit::Matte(), .castShadows = false});
        // The box is 1 thick and centred at -0.5, which puts its top at height 0, where everything
        // else stands.
        kit::Solid(piece, {.size = {RoadWidth, 1, PieceLength}, .center = {0, -0.5f, 0}, .layer = Layers::Road});
    }
}

void BuildLine(SceneObject& root) {
    // The root itself moves to the line, so all positions below are relative to it, with positive
    // z leading on to the tanks.
    root.SetLocalPosition({0, 0, FinishLineZ});
    kit::Trigger(root, {.size = {RoadWidth + 3, 4, 0.5f}, .center = {0, 1, 0}, .layer = Layers::FinishLine});
    kit::Mesh(root, models::FinishStrip(RoadWidth),
              {.position = {0, 0.02f, 0}, .material = kit::Matte(), .castShadows = false});
    kit::Mesh(root, models::FinishTower().Move(RoadHalfWidth + 0.25f, 0, 0).Pair());
    // Turned to lie flat on the road. The label's own y then runs along the road, so the scale of
    // 1.8 stretches the word lengthwise.
    kit::WorldLabel(root, "FINISH", {.position = {0, 0.04f, 2.2f}, .size = 1.15f, .color = palette::Gold})
        .Object()
        .SetLocalAngles({90, 0, 0})
        .SetLocalScale({1, 1.8f, 1});

    FinishLine& line = root.Add<FinishLine>();
    for (const float side : {-1.0f, 1.0f}) {
        for (const float ahead : {2.5f, 7.0f}) {
            SceneObject& confetti =
                kit::Confetti(root, {.position = {side * RoadHalfWidth, 0.8f, ahead}, .count = 40, .scale = 1.3f})
                    .Object();
            // Four bursts, two on each side, are leaned by opposite angles and kept inactive.
            // FinishLine holds them in the order left near, left far, right near, right far.
            line._confettis.push_back(confetti.SetLocalAngles({0, 0, side * 22}).SetActive(false));
        }
    }
}

/// Stops a hero who is not fully upgraded short of the prize; the row takes it for one more tank.
struct Wall {
    // These refer to objects in the template's scene tree and own nothing; the struct only carries
    // them from AddWall to the tanks and FinishRoad.
    SceneObject& root;
    MeshRenderer& pane;
    CanvasGroup& message;
};

Wall AddWall(SceneObject& finish) {
    constexpr float Height = 3;
    // Starts inactive, so neither the pane nor the trigger is there until the wall is raised.
    SceneObject& root = finish.AddChild("Wall", Vec3(0, 0, WallZ)).SetActive(false);
    kit::Trigger(root, {.size = {RoadWidth, Height, 0.4f}, .center = {0, Height / 2, 0}, .layer = Layers::MoneyTank});
    const kit::Shape pane = kit::Box({RoadWidth, Height, 0.2f})
                                .Move(0, Height / 2, 0)
                                .Gradient(palette::Bad.WithAlpha(0.9f), palette::Bad.WithAlpha(0.45f));
    MeshRenderer& renderer = kit::Mesh(root, pane, {.material = kit::Sheer()});

    // The pane is 0.2 thick, so its near face lies at z -0.1; the canvas at -0.15 floats 0.05 in
    // front of it.
    SceneObject& canvas = kit::WorldCanvas(root, "Message", {0, 1.7f, -0.15f}, {420, 240});
    kit::Icon(canvas, kit::icon::Lock, {kit::Center, {0, 70}, {90, 90}});
    kit::Label(canvas, "MAX OUT YOUR HAND\nTO PASS", {kit::Center, {0, -35}, {400, 120}}, {.size = 48});
    return {root, renderer, canvas.Add<CanvasGroup>()};
}

MoneyTank& AddTank(SceneObject& rows, int row, int lane, const MaterialPtr& paint) {
    static const MeshPtr body = kit::Bake(models::TankBody()), trim = kit::Bake(models::TankTrim());
    // The parent is scaled by RowSpacing, so a whole step in z is one row, and sizes in world
    // units have to be divided by it. Lanes / 2 is an integer 1, which turns lanes 0, 1 and 2 into
    // -1, 0 and 1 tank widths; this centres the tanks only for an odd number of lanes.
    SceneObject& root = rows.AddChild("Tank", Vec3(float(lane - Lanes / 2) * TankWidth / RowSpacing, 0, row));
    // TankWidth is a third of the road, so the three triggers of a row leave no gap to slip
    // through.
    kit::Trigger(root, {.size = Vec3(TankWidth, 2, 2 * models::TankRadius) / RowSpacing,
                        .center = Vec3(0, 1, 0) / RowSpacing,
                        .layer = Layers::MoneyTank});

    // Below this everything is in world units again, and stands on the road.
    SceneObject& look = root.AddChild("Look", Vec3(0, Sunk / RowSpacing, 0)).SetLocalScale(1 / RowSpacing);
    kit::Mesh(look, body, {.material = paint});
    kit::Mesh(look, trim, {.material = kit::Glossy(), .castShadows = false});

    MoneyTank& tank = root.Add<MoneyTank>();
    tank._powerText = kit::WorldLabel(
        look, "", {.position = {0, 0.72f, -models::TankRadius - 0.06f}, .size = 0.6f, .box = {0.8f, 1}});
    // The pickups hang from the tank's root and not from the scaled look, so each needs its own 1
    // / RowSpacing to come out at normal size.
    tank._moneyPrefab = root.AddChild("Coin", BuildCoin).SetLocalScale(1 / RowSpacing).Get<Money>();
    tank._gemPrefab = root.AddChild("Gem", BuildGem).SetLocalScale(1 / RowSpacing).Get<Gem>();
    return tank;
}

void AddTanks(FinishRoad& finish, const Wall& wall) {
    // Lowered by Sunk to suit the pickups: 0.575 rows up is 1.725 units, and 1.725 - Sunk is
    // exactly TankHeight. AddTank lifts the visible tank by the same amount again.
    SceneObject& rows = finish.Object().AddChild("Tanks", Vec3(0, -Sunk, FirstRowZ)).SetLocalScale(RowSpacing);
    for (int row = 0; row < Rows; ++row) {
        // From a cool green to a hot red as they get tougher.
        const MaterialPtr paint =
            Share(Material{.color = Color::Hsv(Lerp(0.4f, 0.99f, float(row) / (Rows - 1)), 0.72f, 1), .gloss = 0.6f});
        for (int lane = 0; lane < Lanes; ++lane) {
            MoneyTank& tank = AddTank(rows, row, lane, paint);
            // All three tanks of row 7 carry the flag, so the lane taken does not matter. That row
            // is at FirstRowZ + 21, which leaves 9 units before the wall.
            tank._activateInvisibleWall = row == WallRow;
            tank._invisibleWall = wall.pane;
            tank._invisibleWallCanvas = wall.message;
            finish._moneyTanks.push_back(tank);
        }
    }
}

void AddPrize(FinishRoad& finish) {
    SceneObject& root = finish.Object().AddChild("Prize", Vec3(0, 0, PrizeZ));
    finish._prize = root;
    // Reaches 1.7 to either side of PrizeZ, so it begins 4.3 past the middle of the wall, and a
    // row stopped there does not touch it.
    kit::Trigger(root, {.size = {RoadWidth, 3, 3.4f}, .center = {0, 1.5f, 0}, .layer = Layers::FinishWeapon});
    kit::Mesh(root, models::PrizePedestal(), {.material = kit::Glossy()});
    kit::Spin(
        kit::Mesh(root, models::Sunburst(4.5f, palette::Gold), {.position = {0, 2.4f, 1.8f}, .material = kit::Sheer()})
            .Object(),
        axis::Forward, 14);
    kit::Twinkles(root, {.position = {0, 2.2f, 0}, .color = palette::White, .rate = 8, .scale = 4});
    kit::WorldLabel(root, "NEW HERO", {.position = {0, 4.6f, 0}, .size = 0.9f}).shade = palette::Gold;
    // Left empty here; its scale shrinks whatever hand is put into it.
    finish._weaponContainer = root.AddChild("Prize Hand", Vec3(0, 1.9f, 0)).SetLocalScale(0.42f);
}

}  // namespace

SceneObject& Finish() {
    return Template("Finish", [](SceneObject& root) {
        const Ref<PoolableObject> poolable = root.Add<PoolableObject>();
        FinishRoad& finish = root.Add<FinishRoad>();
        finish._poolableObject = poolable;
        AddRoad(finish);
        finish._finishLine = root.AddChild("Line", BuildLine);
        // Kept in a local because two parties need it: FinishRoad gets the root, the tanks get the
        // pane and the message.
        const Wall wall = AddWall(root);
        finish._maxLevelWall = wall.root;
        AddTanks(finish, wall);
        AddPrize(finish);
        AddBeltCatch(root.AddChild("Belt End"), measures::FinishStartZ);
    });
}

SceneObject& TankSmoke() {
    return Fleeting("Tank Smoke", 1.5f, [](SceneObject& root) {
        // A tank's origin lies Sunk below the road, so an effect placed at that origin needs Sunk
        // added to burst 0.6 above the road.
        constexpr Vec3 Middle{0, Sunk + 0.6f, 0};
        kit::Puff(root, {.position = Middle, .color = Color::Hex(0x6B74A8), .scale = 1.7f});
        kit::Coins(root, {.position = Middle, .count = 8, .scale = 1.3f});
        kit::Ring(root, {.position = Middle, .color = palette::Gold, .scale = 1.4f});
    });
}

}  // namespace templates
