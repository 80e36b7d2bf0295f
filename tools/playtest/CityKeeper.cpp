#include "playtest/CityKeeper.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Text.h"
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

/// The middle of a building's roof at its first level, where a tap finds it.
Vec2 RoofOf(const Building& building) {
    const Int2 size = PlacementSystem::Instance->Database().Find(building.BuildingType)->Size;
    return ScreenOf(building.Position() + Vec3(0.25f * float(size.x), 0.6f, 0.25f * float(size.y)));
}

void Collect(Driver& driver, const Building& building) {
    driver.Tap(RoofOf(building));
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
        if (!OnScreen(RoofOf(building)) && !PanTo(driver, building.Position() + Vec3(0, 0.6f, 0))) continue;
        driver.Tap(RoofOf(building));
        driver.Wait(Driver::TapSeconds);
        const Ref<Button> upgrade = BuildingStatsPanel::Instance->UpgradeButton;
        if (upgrade && upgrade->interactable && driver.TapIfReachable("UpgradeBuilding")) return;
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
        if (building.PlaceButton && building.PlaceButton->IsActive()) {
            driver.Tap(FindTapTarget("Finish").screenPoint);
            driver.Wait(Driver::TapSeconds);
        }
        if (building.IsMine() && OnScreen(RoofOf(building)) && int(building.StoredAmount()) > 0)
            Collect(driver, building);
    }
    BuildOne(driver);
    UpgradeOne(driver);
    if (!PlayMission(driver)) OpenNextCity(driver);
    LeaveCity(driver);
    return true;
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
