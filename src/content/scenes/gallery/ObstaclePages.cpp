/*
 * Builds a page of obstacles standing still and a range where a firing row shoots at them one by
 * one. Both take the obstacle templates and park them, so that nothing drives off. On the range, a
 * ShootingRange component steps through a table that pairs an obstacle with a hero and a caption;
 * its buttons choose the next entry, set up the same one afresh or change the element.
 */
#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Model.h"
#include "content/models/world/Road.h"
#include "content/scenes/Showroom.h"
#include "content/scenes/gallery/Pages.h"
#include "content/templates/obstacles/Obstacles.h"
#include "content/templates/targets/Humans.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/motion/AutoMover.h"
#include "game/runner/Layers.h"
#include "game/runner/obstacles/Truck.h"
#include "game/runner/player/Player.h"

using namespace engine;
using namespace templates;

namespace scenes {
namespace {

// Either component may be absent, so this can be called on any obstacle.
void Park(SceneObject& item) {
    if (const Ref<AutoMover> mover = item.Get<AutoMover>()) mover->SetEnabled(false);
    if (const Ref<Truck> truck = item.Get<Truck>()) truck->StopSequences();
}

struct Exhibit {
    // A function rather than an object, so that the table can be constexpr and the template is
    // fetched when its turn comes.
    SceneObject& (*item)();
    SuperHeroType hero;
    const char* caption;
    // Distance along the road; entries that leave it out stand at 3.
    float z = 3;
};

constexpr Exhibit Exhibits[] = {
    {TimberBridge, SuperHeroType::Weblin, "Weblin hauls a bridge back up"},
    {StoneBridge, SuperHeroType::Gauntor, "Everyone else smashes it"},
    {TntKeg, SuperHeroType::Ferrox, "One shot sets off a keg", 3 - TntAhead},
    {ThiefTruck, SuperHeroType::Rakken, "Rakken's blades cut thieves in two"},
    {CrystalCluster, SuperHeroType::Merculo, "Shards go to charge the fever gate"},
    {TripleLens, SuperHeroType::Ferrox, "A lens multiplies shots", 1.5f},
    {Shield, SuperHeroType::Duskar, "A shield stops them"},
};

/// Puts one obstacle after another before the firing row.
class ShootingRange : public Component {
public:
    Ref<Text> caption;

    void Next() {
        // After the seventh entry, index 6, this comes back to 0.
        _index = (_index + 1) % std::ssize(Exhibits);
        Again();
    }

    void Again() {
        const Exhibit& exhibit = Exhibits[_index];
        Player& row = *GameManager::Instance().Player;
        row.DisableAllWeapons();
        // Clears away the last obstacle before another is taken from a pool, so that two never
        // stand there together.
        LevelManager::Instance().FreePools();
        row.SetWeapons(1, exhibit.hero);
        // Brings the row back to the middle, keeping its own z.
        row.Object().SetPosition({0, measures::RowY, row.Position().z});
        Park(LevelManager::Instance().GetOrAddPool(exhibit.item()).Get({0, measures::RoadY, exhibit.z}));
        caption->text = exhibit.caption;
    }

private:
    // Waits for the first frame, by which time the builder has set the caption.
    void OnFirstFrame() override { Again(); }

    std::ptrdiff_t _index = 0;
};

}  // namespace

void BuildObstaclesPage(SceneObject& stage) {
    const auto show = [&](SceneObject& original, Vec3 position, float yaw = 0) {
        // Parked after its first frame, since its enable step sets it going.
        SceneObject& item = original.Copy(position, Euler(0, yaw, 0), stage);
        // The first component merely lends its scheduler, so a shown template needs at least one
        // on its root.
        item.ComponentAt(0).Schedule(0, [&item] { Park(item); });
    };
    show(StoneBridge(), {0, 0, 8.5f});
    show(ThiefTruck(), {-1.6f, 0, 4}, -25);
    show(ArmouredTruck(), {1.7f, 0, 4}, 140);
    show(TripleLens(), {-1.6f, 0, -1});
    show(Shield(), {1.5f, 0, -0.2f});
    show(TntKeg(), {-1.7f, 0, -4.2f - TntAhead});
    show(CrystalCluster(), {1.6f, 0, -4.2f});
    show(ShooterThief(), {0, 0, -4.2f});
}

void BuildShootingRangePage(SceneObject& stage) {
    // At the road's own height, where dropped coins come to lie.
    SceneObject& road = stage.AddChild("Road", Vec3(0, measures::RoadY, 4));
    kit::Mesh(road, models::RoadPiece({"", "bolt", Color::Hex(0x8E9BE0), palette::White, palette::Action}),
              {.material = kit::Matte(), .castShadows = false});
    // The box is 1 high and centred at -0.5, which puts its top face exactly at the road's height.
    kit::Solid(
        road,
        {.size = {measures::RoadWidth, 1, measures::PieceLength}, .center = {0, -0.5f, 0}, .layer = Layers::Road});

    AddFiringRow(stage);
    const Bench bench(stage, "");
    ShootingRange& range = stage.Add<ShootingRange>();
    range.caption = bench.caption;
    bench.AddButton("TARGET", palette::Action).Wire(range, &ShootingRange::Next);
    bench.AddButton("AGAIN").Wire(range, &ShootingRange::Again);
    // Leaves the target and the row as they are, unlike the other two buttons.
    bench.AddButton("ELEMENT").Wire(range, [] { NextElement(); });
}

}  // namespace scenes
