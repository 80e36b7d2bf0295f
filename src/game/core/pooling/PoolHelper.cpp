#include "game/core/pooling/PoolHelper.h"

#include "engine/render/Graphics.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/fever/FeverModeProjectile.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/WeaponManager.h"
#include "game/runner/targets/Human.h"
#include "game/runner/targets/HumanGroup.h"
#include "game/slicing/SlicePlane.h"
#include "game/slicing/SliceableHuman.h"
#include "game/slicing/SlicedPiece.h"

using namespace engine;

namespace {

/// A lane value of 0 lets the crowd draw its own power, which is clamped to this on the road.
constexpr float DrawnPowerAtMost = 50;

int LaneCount(ObstaclePlacement placement) {
    switch (placement) {
        case ObstaclePlacement::Left:
        case ObstaclePlacement::Center:
        case ObstaclePlacement::Right:
        case ObstaclePlacement::RandomSingle: return 1;
        case ObstaclePlacement::LeftAndCenter:
        case ObstaclePlacement::CenterAndRight:
        case ObstaclePlacement::LeftAndRight:
        case ObstaclePlacement::RandomDouble: return 2;
        case ObstaclePlacement::LeftCenterRight:
        case ObstaclePlacement::Random: return 3;
    }
    return 0;
}

/// The most that one lane of an item can be given; values lie from the minimum to below the maximum.
float MostPower(const Obstacle& item) {
    float most = 0;
    for (const auto& [low, high] : {std::pair{item.LeftValueMin, item.LeftValueMax},
                                    {item.CenterValueMin, item.CenterValueMax},
                                    {item.RightValueMin, item.RightValueMax}}) {
        const int value = std::max(low, high - 1);
        most = std::max(most, value > 0 ? float(value) : DrawnPowerAtMost);
    }
    return most;
}

struct Placed {
    float z = 0, count = 0;
};

/// The most that stand within `reach` of road of one another, of those placed in order along it.
float Busiest(const List<Placed>& placed, float reach) {
    float busiest = 0, inReach = 0;
    for (int first = 0, last = 0; last < placed.Count(); ++last) {
        inReach += placed[last].count;
        while (placed[last].z - placed[first].z > reach) inReach -= placed[first++].count;
        busiest = std::max(busiest, inReach);
    }
    return busiest;
}

Ref<HumanGroup> CrowdOf(const Obstacle& item) {
    if (!item.LevelItem) return {};
    for (const Ref<SceneObject>& prefab : item.LevelItem->prefabs)
        if (const Ref<HumanGroup> crowd = prefab->Get<HumanGroup>()) return crowd;
    return {};
}

}  // namespace

void PoolHelper::OnFirstFrame() {
    for (const PoolObjectSettings& settings : StartingObjects)
        for (const auto& original : settings.PoolableObjects)
            LevelManager::Instance().GetOrAddPool(*original, {}, settings.InitialCount);
}

void PoolHelper::PrepareLevel(const LevelData& level) {
    PrepareItems(level);
    PrepareCrowds(level);
    PrepareFever();
    if (PrepareEveryHero) {
        for (int hero = 0; hero < UnlockableHeroCount; ++hero) PrepareHero(SuperHeroType(hero));
    } else if (WeaponManager::HasInstance()) {
        PrepareHero(SuperHeroType(WeaponManager::Instance().CurrentWeaponIndex()));
    }
}

/// Enough copies of each item for the busiest stretch of the level's road, as for the crowds' members: a copy goes back
/// to its pool once the row has left it behind.
void PoolHelper::PrepareItems(const LevelData& level) {
    List<std::pair<Ref<SceneObject>, List<Placed>>> placed;  // In the level's order, so that copies are made in it.
    List<Placed> gates;  // A gate may stand behind a barrier of either kind, which it takes as it is placed.
    float z = 0;
    for (const Obstacle& item : level.Obstacles) {
        for (const Ref<SceneObject>& prefab : item.LevelItem ? item.LevelItem->prefabs : List<Ref<SceneObject>>{}) {
            auto found = std::ranges::find(placed, prefab, &std::pair<Ref<SceneObject>, List<Placed>>::first);
            if (found == placed.end()) found = placed.insert(placed.end(), {prefab, {}});
            const auto lanes = float(LaneCount(item.ObstaclePlacement));
            found->second.push_back({z, lanes});
            if (const int count = prefab ? prefab->GetAllInChildren<Gate>(Inactive::Include).Count() : 0)
                gates.push_back({z, lanes * float(count)});
        }
        z += item.zSpace;
    }
    // A crowd draws its power as it is switched on, which a copy is when it is made; what a level draws must not
    // depend on how much of it was copied ahead.
    const Generator drawn = Random::Stream();
    LevelManager& levels = LevelManager::Instance();
    for (const auto& [prefab, stands] : placed)
        if (prefab) levels.GetOrAddPool(*prefab).Reserve(CeilToInt(Busiest(stands, CrowdReach)));
    if (PrefabManager::Instance && !gates.empty()) {
        const int barriers = CeilToInt(Busiest(gates, CrowdReach));
        for (const Ref<SceneObject>& barrier : PrefabManager::Instance->Gates)
            if (barrier) levels.GetOrAddPool(*barrier).Reserve(barriers);
    }
    Random::Stream() = drawn;
}

/// Enough members for the busiest stretch of the level's road, split among their templates.
void PoolHelper::PrepareCrowds(const LevelData& level) {
    List<Placed> placed;
    Ref<HumanGroup> crowd;
    float z = 0;
    for (const Obstacle& item : level.Obstacles) {
        if (const Ref<HumanGroup> found = CrowdOf(item)) {
            crowd = found;
            placed.push_back({z, std::ceil(MostPower(item)) * float(LaneCount(item.ObstaclePlacement))});
        }
        z += item.zSpace;
    }
    if (!crowd || crowd->_humanPrefabs.empty()) return;

    const float busiest = Busiest(placed, CrowdReach);
    const int each = CeilToInt(busiest * CrowdMemberSpare / float(crowd->_humanPrefabs.Count()));
    LevelManager& levels = LevelManager::Instance();
    for (const Ref<Human>& member : crowd->_humanPrefabs) levels.GetOrAddPool(member->Object()).Reserve(each);
    // Every one of them may lie dead at once, beside the halves of those that are cut.
    crowd->_humanPrefabs.front()->PrepareCorpses(each * crowd->_humanPrefabs.Count(), CutsFigures() ? CutHalves : 0);
    if (CutsFigures()) PrepareCuts(*crowd->_humanPrefabs.front());
    if (const Ref<SceneObject>& burst = GameManager::Instance().MoneyParticle)
        levels.GetOrAddPool(*burst).Reserve(CoinBursts);
}

bool PoolHelper::CutsFigures() const {
    // Rakken's bullets cut the figures they hit.
    return PrepareEveryHero || (WeaponManager::HasInstance() &&
                                WeaponManager::Instance().CurrentWeaponIndex() == int(SuperHeroType::Rakken));
}

void PoolHelper::PrepareCuts(const Human& member) {
    const Ref<SliceableHuman> slicer = member.sliceableHuman;
    if (!slicer || !slicer->_playerMesh || !slicer->_playerMesh->mesh) return;
    const Mesh& figure = *slicer->_playerMesh->mesh;
    SlicedPiece::Prepare(figure, CutHalves);
    // Baking a pose keeps its bones' poses from one bake to the next.
    slicer->_playerMesh->BakePose(SlicedPiece::PoseToCut());
    // Each half is a body while it lies (see `Human::PrepareCorpses`). In a full picture most are joined into a few
    // draws, each with a draw for each of its parts and about half the figure's vertices, and those of the cut.
    const auto joined = size_t(JoinedHalves);
    Use<Graphics>().ReserveJoins(joined * size_t(figure.SubMeshCount() + 1),
                                 joined * size_t(figure.VertexCount()) * 5 / 8);
    // Each cut shows its plane for a moment, much shorter than its halves lie.
    if (slicer->_slicePlane)
        LevelManager::Instance().GetOrAddPool(slicer->_slicePlane->Object()).Reserve(CutHalves / 2);
}

/// A fever's every volley takes new rockets, which go back only with the level's other pools.
void PoolHelper::PrepareFever() {
    if (!FeverModeManager::HasInstance()) return;
    const Ref<FeverModeProjectile> rocket = FeverModeManager::Instance().GetProjectile();
    if (!rocket) return;
    LevelManager& levels = LevelManager::Instance();
    levels.GetOrAddPool(rocket->Object()).Reserve(FeverRockets);
    if (const Ref<SceneObject> blast = rocket->ExplosionParticle()) levels.GetOrAddPool(*blast).Reserve(FeverBlasts);
    // A rocket flies over one point to its target, and blows up as it lands.
    tween::PreparePaths(FeverBlasts, 2);
}

void PoolHelper::PrepareHero(SuperHeroType hero) {
    if (!WeaponManager::HasInstance() || int(hero) < 0) return;
    const List<WeaponData>& roster = WeaponManager::Instance().Weapons();
    if (int(hero) >= roster.Count() || !roster[int(hero)].Weapon) return;

    LevelManager& levels = LevelManager::Instance();
    const Hand& hand = *roster[int(hero)].Weapon;
    levels.GetOrAddPool(hand.Object()).Reserve(PerHero.hands);
    if (const Ref<Bullet> bullet = hand.GetBulletPrefab())
        levels.GetOrAddPool(bullet->Object()).Reserve(PerHero.bullets);
    if (const Ref<SceneObject> effect = hand.ShotEffect()) levels.GetOrAddPool(*effect).Reserve(PerHero.bullets);
    if (!PrefabManager::Instance) return;
    for (const auto& effect : PrefabManager::Instance->HumanEffects)
        if (effect.type == hero && effect.vfx) levels.GetOrAddPool(*effect.vfx).Reserve(PerHero.hitEffects);
}
