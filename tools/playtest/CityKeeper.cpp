#include "playtest/CityKeeper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/city/Building.h"
#include "game/city/BuildingButton.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/CityEntrance.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleHandSocket.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/PreivewSystem.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/SuperHeroType.h"
#include "game/tutorials/IdleTutorial.h"
#include "playtest/MissionKeeper.h"

using namespace engine;

namespace playtest {
namespace {

/// The build menu slides for a second.
constexpr float MenuSlideSeconds = 1.1f;

Vec2 ScreenOf(Vec3 world) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    return {point.x, point.y};
}

bool OnScreen(Vec2 point) {
    const Int2 size = Camera::Main()->PixelSize();
    // Clear of the balances along the top and the buttons along the bottom.
    return point.x > 40 && point.x < float(size.x) - 40 && point.y > 0.3f * float(size.y) &&
           point.y < 0.85f * float(size.y);
}

/// Where a player taps a building: a spot of it within the window that nothing stands in front of, neither another
/// building nor a label or button over the map; the roof's middle first, then further down and out towards its sides.
std::optional<Vec2> TapPointOf(const Building& building) {
    const Ref<BoxCollider> box = building.Object().Get<BoxCollider>();
    if (!box) return std::nullopt;
    const Bounds bounds = box->WorldBounds();
    const Vec3 middle = bounds.Center();
    const Vec3 reach = bounds.Extents() * 0.8f;
    const Int2 size = Camera::Main()->PixelSize();
    for (const float up : {1.0f, 0.5f, 0.0f})
        for (const Vec2& side : {Vec2(0, 0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
            const Vec2 point = ScreenOf(middle + Vec3(side.x * reach.x, up * reach.y, side.y * reach.z));
            if (point.x < 0 || point.y < 0 || point.x >= float(size.x) || point.y >= float(size.y) ||
                InterfaceObjectAt(point))
                continue;
            const std::optional<RaycastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(point));
            if (hit && hit->collider->Object().Get<Building>().Pointer() == &building) return point;
        }
    return std::nullopt;
}

/// The middle of a building, where the view is panned to.
Vec3 MiddleOf(const Building& building) {
    const Ref<BoxCollider> box = building.Object().Get<BoxCollider>();
    return box ? box->WorldBounds().Center() : building.Position();
}

void Collect(Driver& driver, const Building& building) {
    const std::optional<Vec2> point = TapPointOf(building);
    if (!point) return;
    driver.Tap(*point);
    driver.Wait(Driver::TapSeconds);
    driver.TapIfReachable("Collect");
    driver.TapIfReachable("Close");
}

/// Tries the cells of the city's squares, nearest the middle of the view first, until the ghost fits. A square whose
/// arrow shows is tried before all others, as a player does what the tutorial asks.
bool PlaceWhereItFits(Driver& driver) {
    PlacementSystem& placement = *PlacementSystem::Instance;
    std::vector<std::pair<bool, Vec3>> spots;
    for (const Ref<Square>& square : PrefabSpawner::Instance->spawnedPrefabs) {
        const bool pointed = square->WorldCanvas && square->WorldCanvas->IsActive();
        for (const float x : {-1.2f, 0.3f})
            for (const float z : {-1.2f, 0.3f}) spots.push_back({!pointed, square->Position() + Vec3(x, 0.25f, z)});
    }
    const Vec2 middle = Driver::PointAt({0.5f, 0.5f});
    std::ranges::sort(spots, {}, [&](const std::pair<bool, Vec3>& spot) {
        return std::pair(spot.first, glm::distance(ScreenOf(spot.second), middle));
    });
    for (const auto& [elsewhere, spot] : spots) {
        if (!OnScreen(ScreenOf(spot)) ||
            !placement.CheckPlacementValidity(placement.WorldToCell(spot), placement.selectedObjectIndex))
            continue;
        driver.Tap(ScreenOf(spot));
        driver.Wait(Driver::TapSeconds);
        return driver.TapIfReachable("PlaceHere");
    }
    driver.TapIfReachable("QuitPlacing");
    return false;
}

/// The first kind on the build menu that may be built and paid for.
bool BuildOne(Driver& driver) {
    const IdleCanvas& hud = *IdleCanvas::Instance;
    if (!hud.IsPanelOpen() && !driver.TapIfReachable("BuildMenu", MenuSlideSeconds)) return false;
    bool built = false;
    for (const Ref<BuildingButton>& button : hud.BuildingButtons) {
        if (!button->BuildingBtn->interactable) continue;
        const Ref<Text> name = button->BuildingNameText;
        if (!driver.TapIfReachable("Build" + name->text)) continue;
        if (PreivewSystem::Instance->previewObject) built = PlaceWhereItFits(driver);
        break;
    }
    if (hud.IsPanelOpen()) driver.TapIfReachable("BuildMenu", MenuSlideSeconds);
    return built;
}

/// The price of the cheapest upgrade that the city waited for at the last visit.
float coinsWanted = 0;

/// The cheapest upgrade that a free builder could take on, whether the coins cover it or not; 0 for none.
float CheapestUpgrade() {
    PlacementSystem& placement = *PlacementSystem::Instance;
    if (!placement.CanBuildAnotherBuilding()) return 0;
    float cheapest = 0;
    for (int i = 0; i < placement.placedObjectClass.Count(); ++i) {
        const Building& building = *placement.placedObjectClass[i].PlacedObject;
        if (building.isUpgrading || !BuildingStatsPanel::UpgradeFrom(i) ||
            placement.placedObjectClass[i].BuildingLevel >= building.TopLevel())
            continue;
        const float price = BuildingStatsPanel::EffectivePrice(i);
        if (cheapest == 0 || price < cheapest) cheapest = price;
    }
    return cheapest;
}

/// Opens the window of a building that no tap on the city reaches, one that a taller building hides, from its line in
/// the levels list that a full city's gate opens, and starts its upgrade. False where there is no such list or line.
bool RaiseFromList(Driver& driver, const Building& building) {
    const Ref<PrefabSpawner> spawner = PrefabSpawner::Instance;
    const IdleCanvas* hud = IdleCanvas::Instance.Pointer();
    if (!spawner || !hud || !spawner->gridNewAreaObject || spawner->IsUnlocking() ||
        spawner->spawnedPrefabs.Count() % PrefabSpawner::SquaresPerCity != 0)
        return false;
    const Vec3 gate = spawner->gridNewAreaObject->Position() + Vec3(0, 0.5f, 0);
    if (!OnScreen(ScreenOf(gate)) && !PanTo(driver, gate)) return false;
    driver.Tap(ScreenOf(gate));
    if (!driver.WaitUntil([hud] { return hud->BuildingLevelsPanel && hud->BuildingLevelsPanel->IsActive(); }, 1))
        return false;
    driver.Wait(Driver::TapSeconds);
    for (const Ref<BuildingPanelButton>& line : FindAll<BuildingPanelButton>()) {
        if (!line->Object().IsActive() || line->BuildingType != building.BuildingType ||
            line->ThemeType != building.ThemeType)
            continue;
        const Ref<UiRect> rect = line->Object().Get<UiRect>();
        const Vec2 point = rect ? rect->LocalToScreen(Vec2(0)) : Vec2(-1);
        if (!OnScreen(point)) continue;
        driver.Tap(point);
        driver.Wait(Driver::TapSeconds);
        const Ref<BuildingStatsPanel> panel = BuildingStatsPanel::Instance;
        const Ref<Button> upgrade = panel ? panel->UpgradeButton : nullptr;
        if (upgrade && upgrade->interactable && driver.TapIfReachable("UpgradeBuilding")) {
            driver.Wait(Driver::TapSeconds);
            driver.TapIfReachable("TimeSkip");
            return true;
        }
        break;
    }
    driver.TapIfReachable("Close");
    return false;
}

/// Starts the cheapest upgrade that a free builder can take on and the coins cover, panning to a building out of view.
/// One that the main hall's level holds back shows a grey button, and the next cheapest is tried.
void UpgradeOne(Driver& driver) {
    PlacementSystem& placement = *PlacementSystem::Instance;
    std::vector<int> candidates;
    for (int i = 0; i < placement.placedObjectClass.Count(); ++i) {
        const Building& building = *placement.placedObjectClass[i].PlacedObject;
        if (building.isUpgrading || !BuildingStatsPanel::UpgradeFrom(i) ||
            placement.placedObjectClass[i].BuildingLevel >= building.TopLevel())
            continue;
        candidates.push_back(i);
    }
    std::ranges::sort(candidates, {}, BuildingStatsPanel::EffectivePrice);
    for (const int candidate : candidates) {
        if (!placement.CanBuildAnotherBuilding()) return;
        const Building& building = *placement.placedObjectClass[candidate].PlacedObject;
        // Panned towards, a building by the city's edge may still show only in part, and is tapped where it does.
        if (!OnScreen(ScreenOf(MiddleOf(building)))) PanTo(driver, MiddleOf(building));
        const std::optional<Vec2> point = TapPointOf(building);
        if (!point) {
            if (RaiseFromList(driver, building)) return;
            continue;
        }
        driver.Tap(*point);
        driver.Wait(Driver::TapSeconds);
        // The panel must be this building's: an upgrade started on another is not the one chosen.
        const Ref<BuildingStatsPanel> panel = BuildingStatsPanel::Instance;
        const Ref<Button> upgrade = panel ? panel->UpgradeButton : nullptr;
        if (panel && panel->index == candidate && upgrade && upgrade->interactable &&
            driver.TapIfReachable("UpgradeBuilding")) {
            // A video takes a while off the new upgrade, as it offers over the building.
            driver.Wait(Driver::TapSeconds);
            if (driver.TapIfReachable("TimeSkip")) driver.WaitUntil([&] { return building.RewardedTime > 0; }, 10);
            return;
        }
        driver.TapIfReachable("Close");
    }
}

bool DescriptionShown() {
    return IdleCanvas::Instance && IdleCanvas::Instance->BuildingDescriptionPanel &&
           IdleCanvas::Instance->BuildingDescriptionPanel->IsActive();
}

/// Reads what the tutorial says, as long as it takes to show, and closes it.
bool ReadDescription(Driver& driver) {
    return driver.WaitUntil(&DescriptionShown, 5) && driver.TapIfReachable("Continue", 1);
}

/// Builds the kind to which the tutorial's finger points, on the square that its arrow shows.
bool BuildAsShown(Driver& driver, const std::string& kind) {
    const IdleCanvas& hud = *IdleCanvas::Instance;
    if (!hud.IsPanelOpen() && !driver.TapIfReachable("BuildMenu", MenuSlideSeconds)) return false;
    return driver.TapIfReachable("Build" + kind) && PreivewSystem::Instance->previewObject && PlaceWhereItFits(driver);
}

/// The heroes to whose sockets the tutorial's finger points, each on the stand that it rings next, and the battle.
void SeatAsShown(Driver& driver) {
    const Ref<SpecialMissionPanel> panel = SpecialMissionPanel::Instance;
    if (!panel) return;
    for (int hero = 0; hero < std::min(2, panel->IdleHandSocketList.Count()); ++hero) {
        const Ref<IdleHandSocket> socket = panel->IdleHandSocketList[hero];
        if (!driver.WaitUntil([&] { return socket->HandTutorialObj && socket->HandTutorialObj->IsActive(); }, 1) ||
            !driver.TapIfReachable(fmt::format("Seat{}", NameOf(SuperHeroType(hero))), 0.1f))
            break;
        driver.Tap(StandPoint(hero));
        driver.Wait(Driver::TapSeconds);
    }
    if (!FightSeated(driver)) driver.TapIfReachable("Close");
}

/// A first visit, as the tutorial leads it: the main hall, a hut, a gold mine, the tile of the new area and a first
/// mission.
void FollowCityTutorial(Driver& driver) {
    const auto kindName = [](BuildingType kind) {
        const ObjectData* record = PlacementSystem::Instance->Database().Find(kind);
        return record ? record->Name : std::string();
    };
    if (!ReadDescription(driver) || !BuildAsShown(driver, kindName(BuildingType::BuildersHut)) ||
        !ReadDescription(driver) || !BuildAsShown(driver, kindName(BuildingType::GoldMine)) || !ReadDescription(driver))
        return;
    if (IdleCanvas::Instance->IsPanelOpen()) driver.TapIfReachable("BuildMenu", MenuSlideSeconds);
    // The new area: what it says, then a tap on the tile, where the arrow points.
    if (!ReadDescription(driver)) return;
    const Ref<Square> tile = PrefabSpawner::Instance->gridNewAreaObject;
    if (!tile) return;
    driver.Wait(1);  // The view comes round to the tile.
    driver.Tap(ScreenOf(tile->Position() + Vec3(0, 0.5f, 0)));
    const auto shown = [] {
        const Ref<SpecialMissionPanel> panel =
            IdleCanvas::Instance ? IdleCanvas::Instance->SpecialMissionPanel : nullptr;
        return panel && panel->Object().IsActive();
    };
    if (driver.WaitUntil(shown, 2)) SeatAsShown(driver);
}

}  // namespace

bool VisitCity(Driver& driver) {
    if (!CityEntrance::IsOpen() || !driver.TapIfReachable("City")) return false;
    // A city with nothing standing in it has nothing to tend: the visit ends at once.
    if (!driver.WaitUntil(
            [] { return PlacementSystem::Instance && !PlacementSystem::Instance->placedObjectClass.empty(); }, 5)) {
        LeaveCity(driver);
        return true;
    }
    driver.Wait(MenuSlideSeconds);
    if (IdleTutorial::Running()) {
        FollowCityTutorial(driver);
        LeaveCity(driver);
        return true;
    }
    PlacementSystem& placement = *PlacementSystem::Instance;
    for (int i = 0; i < placement.placedObjectClass.Count(); ++i) {
        const Building& building = *placement.placedObjectClass[i].PlacedObject;
        // A finished upgrade out of view is panned to, so that its builder is free for the next.
        if (building.PlaceButton && building.PlaceButton->IsActive()) {
            if (FindTapTarget("Finish").state != TapTarget::State::Reachable)
                PanTo(driver, building.PlaceButton->Position());
            driver.TapIfReachable("Finish");
        }
        if (building.IsMine() && OnScreen(ScreenOf(MiddleOf(building))) && int(building.StoredAmount()) > 0)
            Collect(driver, building);
    }
    BuildOne(driver);
    UpgradeOne(driver);
    coinsWanted = CheapestUpgrade();
    if (!PlayMission(driver)) OpenNextCity(driver);
    LeaveCity(driver);
    return true;
}

float CoinsKeptForCity() {
    return CityEntrance::IsOpen() ? coinsWanted : 0;
}

bool PanTo(Driver& driver, Vec3 world) {
    // One pan drags the finger this far at the most, as a share of the screen's width.
    constexpr float PanShare = 0.3f;
    for (int pan = 0; pan < 6 && !OnScreen(ScreenOf(world)); ++pan) {
        const Vec2 middle = Driver::PointAt({0.5f, 0.5f});
        const float most = PanShare * float(Camera::Main()->PixelSize().x);
        Vec2 step = middle - ScreenOf(world);
        if (glm::length(step) > most) step *= most / glm::length(step);
        driver.Press(middle);
        driver.Move(middle + step, 0.4f);
        driver.Release();
        driver.Wait(0.8f);  // The view eases after the finger.
    }
    return OnScreen(ScreenOf(world));
}

bool LeaveCity(Driver& driver) {
    // Whatever panel or ghost stands over the way home is closed first, as a player would.
    for (int tries = 0; tries < 5 && GameManager::Instance().IsIdleScene; ++tries) {
        if (driver.TapIfReachable("Home")) {
            driver.WaitUntil([] { return !GameManager::Instance().IsIdleScene; }, 3);
            break;
        }
        for (const char* wayOut : {"Close", "Continue", "QuitPlacing"})
            if (driver.TapIfReachable(wayOut)) break;
    }
    driver.Wait(Driver::TapSeconds);
    return !GameManager::Instance().IsIdleScene;
}

}  // namespace playtest
