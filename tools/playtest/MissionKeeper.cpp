#include "playtest/MissionKeeper.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/Inspection.h"
#include "game/city/IdleCanvas.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/SuperHeroType.h"
#include "playtest/CityKeeper.h"

using namespace engine;

namespace playtest {
namespace {

/// The longest battle, and some.
constexpr float BattleSeconds = 150;
/// Until the city is back after a win and has shown its new square.
constexpr float ReturnSeconds = 8;

Vec2 MapPoint(Vec3 world) {
    return Vec2(Camera::Main()->WorldToScreenPoint(world));
}

Vec3 TileTop() {
    return PrefabSpawner::Instance->gridNewAreaObject->Position() + Vec3(0, 0.5f, 0);
}

bool OffersMission() {
    const Ref<PrefabSpawner> spawner = PrefabSpawner::Instance;
    return spawner && spawner->gridNewAreaObject &&
           spawner->spawnedPrefabs.Count() % PrefabSpawner::SquaresPerCity != 0 && !spawner->IsUnlocking();
}

/// Across the middle of the window at the height of the row of hero sockets, found by whichever of them shows: the
/// row may have been scrolled past any one of them.
std::optional<Vec2> SocketRow() {
    for (int hero = 0; hero < UnlockableHeroCount; ++hero) {
        const TapTarget socket = FindTapTarget(fmt::format("Seat{}", NameOf(SuperHeroType(hero))));
        if (socket.state == TapTarget::State::Reachable)
            return Vec2(Driver::PointAt({0.5f, 0}).x, socket.screenPoint.y);
    }
    return std::nullopt;
}

/// The newest heroes first, who are the strongest; a hero further along the list is scrolled to.
int SeatHeroes(Driver& driver) {
    SpecialMissionPanel& panel = *SpecialMissionPanel::Instance;
    const int heroes = std::min(DataManager::Instance().WeaponMaxIndex + 1, UnlockableHeroCount);
    const int stands = std::min(panel.OpenStands(), heroes);
    int seated = 0;
    for (int hero = heroes - 1; hero >= 0 && seated < stands; --hero) {
        const std::string socket = fmt::format("Seat{}", NameOf(SuperHeroType(hero)));
        for (int scroll = 0; scroll < 4 && FindTapTarget(socket).state != TapTarget::State::Reachable; ++scroll) {
            const std::optional<Vec2> row = SocketRow();
            if (!row) break;
            const Vec2 list = *row;
            const float sideways = hero > 2 ? -200.0f : 200.0f;
            driver.Press(list);
            driver.Move(list + Vec2(sideways, 0), 0.3f);
            driver.Release();
            driver.Wait(0.6f);
        }
        if (!driver.TapIfReachable(socket, 0.1f)) continue;
        driver.Tap(StandPoint(seated));
        driver.Wait(0.2f);
        seated = panel.CurrentHands.Count();
    }
    return seated;
}

}  // namespace

// Beside what stands on it, on the side towards the middle of the row.
Vec2 StandPoint(int stand) {
    const Vec3 place = SpecialMissionPanel::Instance->StandPoints()[stand]->Position();
    return MapPoint(place + Vec3(place.x < 0 ? 0.36f : -0.36f, -0.1f, 0));
}

bool OpenNextCity(Driver& driver) {
    const Ref<PrefabSpawner> spawner = PrefabSpawner::Instance;
    if (!spawner || !spawner->gridNewAreaObject || spawner->IsUnlocking() ||
        spawner->spawnedPrefabs.Count() % PrefabSpawner::SquaresPerCity != 0 || !spawner->AllBuildingMaxLevel() ||
        !PanTo(driver, TileTop()))
        return false;
    const int squares = spawner->spawnedPrefabs.Count();
    driver.Tap(MapPoint(TileTop()));
    if (!driver.WaitUntil([&] { return spawner->spawnedPrefabs.Count() > squares; }, 5)) return false;
    driver.Wait(2);
    driver.TapIfReachable("Continue");
    return true;
}

bool PlayMission(Driver& driver) {
    if (!OffersMission() || !PanTo(driver, TileTop())) return false;
    driver.Tap(MapPoint(TileTop()));
    // The panel's own `Instance` is set only once it has first been shown.
    const auto shown = [] {
        const Ref<SpecialMissionPanel> panel =
            IdleCanvas::Instance ? IdleCanvas::Instance->SpecialMissionPanel : nullptr;
        return panel && panel->Object().IsActive();
    };
    if (!driver.WaitUntil(shown, 1)) return false;
    driver.Wait(Driver::TapSeconds);
    if (SeatHeroes(driver) == 0 || !FightSeated(driver)) {
        driver.TapIfReachable("Close");
        return false;
    }
    return true;
}

bool FightSeated(Driver& driver) {
    if (!driver.TapIfReachable("Ok")) return false;
    const auto ended = [] {
        const GameManager& game = GameManager::Instance();
        return game.IsGameInWin() || game.CurrentState->GetName() == GameStateName::GameOver;
    };
    if (!driver.WaitUntil(ended, BattleSeconds)) throw StepFailure("a special mission went on for ever");
    driver.Wait(1.5f);  // The result comes in.
    if (GameManager::Instance().IsGameInWin()) {
        driver.TapIfReachable("Continue");
        driver.WaitUntil([] { return PrefabSpawner::Instance && GameManager::Instance().IsGameInLoadout(); }, 3);
        driver.Wait(ReturnSeconds);
    } else {
        driver.TapIfReachable("Restart");
    }
    return true;
}

}  // namespace playtest
