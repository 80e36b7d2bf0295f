/*
 * Runs the city's build menu and its list of placed buildings. A menu entry looks up its database
 * record once, refreshes its price, count and picture from it each frame, and on a tap starts a
 * placement and brings the matching city into view. The list is rebuilt from the placed buildings
 * whenever it is enabled, and a tap on one of its lines searches those same buildings again by
 * type and theme, then moves the camera and opens that building's window.
 */
#include "game/city/BuildingButton.h"

#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/Building.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/IdleCanvas.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/PreivewSystem.h"
#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"

using namespace engine;

namespace {

constexpr float FocusSeconds = 1;
constexpr float FocusZoom = 5;

/// A building goes only into the newest city: when the view is on another one, it glides to the newest's Main Hall,
/// where the ghost will follow the finger.
void ShowCityOf(const PlacementSystem& placement, ThemeType theme) {
    const Ref<CameraControlMovement> camera = CameraControlMovement::Instance;
    if (!camera || !camera->virtualCamera) return;
    const Vec3 view = camera->virtualCamera->Object().Position();
    // The hall nearest the view tells which city is being looked at.
    const ::PlacedObjectClass* nearest = nullptr;
    float nearestDistance = 0;
    for (const ::PlacedObjectClass& placed : placement.placedObjectClass) {
        if (placed.PlacedObjectType != BuildingType::Headquarter || !placed.PlacedObject ||
            !placed.PlacedObject->BuildingCam)
            continue;
        const Vec3 at = placed.PlacedObject->BuildingCam->Position();
        // Measured on the ground plane only, so the heights of the two cameras do not count.
        const float distance = glm::distance(Vec2(at.x, at.z), Vec2(view.x, view.z));
        if (!nearest || distance < nearestDistance) nearest = &placed, nearestDistance = distance;
    }
    // Already looking at the right city, or no hall to judge by: the view stays put.
    if (!nearest || nearest->PlacedObjectThemeType == theme) return;
    const ::PlacedObjectClass* target = placement.placedObjectClass.Find([theme](const ::PlacedObjectClass& placed) {
        return placed.PlacedObjectType == BuildingType::Headquarter && placed.PlacedObjectThemeType == theme &&
               placed.PlacedObject && placed.PlacedObject->BuildingCam;
    });
    if (target) camera->MoveTo(target->PlacedObject->BuildingCam->Position(), FocusSeconds);
}

ObjectsDatabaseSO* MenuDatabase() {
    return PlacementSystem::Instance ? PlacementSystem::Instance->database.get() : nullptr;
}

}  // namespace

void BuildingButton::OnFirstFrame() {
    // A database missing at this moment leaves the index as it was, and it is not looked up again.
    if (const ObjectsDatabaseSO* database = MenuDatabase()) index = database->IndexOf(BuildingType);
}

bool BuildingButton::HasEnoughMoney(float price) {
    // The exact price is enough: 100 coins buy what costs 100.
    return price <= float(DataManager::Instance().Coins);
}

void BuildingButton::OnFrame() {
    const ObjectsDatabaseSO* database = MenuDatabase();
    if (!database || index < 0 || index >= database->objectsData.Count()) return;
    const ObjectData& record = database->objectsData[index];
    if (BuildingBtn) BuildingBtn->interactable = record.Count != 0 && HasEnoughMoney(record.BuildingCostAmount);
    if (BuildingNameText) BuildingNameText->text = record.Name;
    // The hall comes with the city: it has no price and no count left to place.
    const bool hall = record.BuildingType == BuildingType::Headquarter;
    if (BuildingAmountText) BuildingAmountText->text = hall ? "" : fmt::format("x{}", record.Count);
    if (BuildingCostAmountText)
        BuildingCostAmountText->text = hall ? "PLACED" : fmt::format("{}", record.BuildingCostAmount);
    if (BuildingImage && !record.Prefabs.empty() && PrefabSpawner::Instance) {
        // Whole-number division: 0 to 16 spawned give the first look, 17 to 33 the second, and
        // past the end of the list the last one is kept.
        const int templateIndex = PrefabSpawner::Instance->spawnedPrefabs.Count() / 17;
        const Prefabs& look =
            templateIndex < record.Prefabs.Count() ? record.Prefabs[templateIndex] : record.Prefabs.back();
        BuildingImage->sprite = look.CityBuildingSprite;
    }
}

void BuildingButton::BuildingButtonFunc() {
    PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    ObjectsDatabaseSO* database = MenuDatabase();
    if (!placement || !database || index < 0) return;
    // One ghost at a time: a tap while one is in hand does nothing.
    if (PreivewSystem::Instance && PreivewSystem::Instance->previewObject) return;
    const ObjectData& record = database->objectsData[index];
    if (record.Prefabs.empty()) return;
    const float squares = float(DataManager::Instance().SpawnedSquareCount);
    // With two looks the limit is 1: 16 squares make 1.0 and keep the first theme, 17 make 1.0625
    // and take the last.
    const ThemeType theme =
        (squares * 0.0625f > float(record.Prefabs.Count() - 1) ? record.Prefabs.back() : record.Prefabs[0]).ThemeType;
    if (!placement->CanBuildAnotherBuilding()) {
        const int placed = placement->placedObjectClass.Count();
        // The first hut can always be built: also where a second city's Main Hall stands beside the first's.
        const bool firstHut = (placed == 1 || placement->ReturnBuilderBuildingCount() == 0) &&
                              record.BuildingType == BuildingType::BuildersHut;
        // Even when no further building is allowed, the very first building and the first hut
        // pass, or a city without a hut could never get one.
        if (placed != 0 && !firstHut) {
            Log::Info("Build Builder's Hut to place another building at the same time");
            if (IdleCanvas::Instance) IdleCanvas::Instance->ShowCantPlace(IdleCanvas::NoFreeBuilder);
            return;
        }
    }
    placement->StartPlacement(record.BuildingType, theme);
    ShowCityOf(*placement, theme);
    if (IdleCanvas::Instance) IdleCanvas::Instance->ResetButtonTints();
    // Coloured after the reset, so that only this entry stands out.
    if (BuildingBtnImage) BuildingBtnImage->color = Chosen;
}

void BuildingPanelButton::SetBuildingButton(::BuildingType kind, ::ThemeType theme, const std::string& /*name*/,
                                            int level, bool top) {
    // Kept before anything can return early, since SelectBuilding searches by these two.
    BuildingType = kind;
    ThemeType = theme;
    const std::shared_ptr<ObjectsDatabaseSO>& database = DataManager::Instance().IdleDataBase;
    const ObjectData* record = database ? database->Find(kind) : nullptr;
    if (!record) return;
    if (BuildingImage) {
        // Without a look for this theme the picture stays as it was.
        const Prefabs* look = record->Prefabs.Find([theme](const Prefabs& p) { return p.ThemeType == theme; });
        if (look) BuildingImage->sprite = look->SpriteAt(level);
    }
    if (BuildingNameText) BuildingNameText->text = record->Name;
    if (BuildingLevelText) BuildingLevelText->text = top ? "MAX" : fmt::format("Lvl {}", level);
}

void BuildingPanelButton::SelectBuilding() {
    const PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    const Ref<CameraControlMovement> camera = CameraControlMovement::Instance;
    if (!placement || !camera) return;
    // The first of its kind that still has a level to go, which is what the list is for, else the first of all.
    const List<::PlacedObjectClass>& placed = placement->placedObjectClass;
    int entry = -1;
    for (int i = 0; i < placed.Count(); ++i) {
        const ::PlacedObjectClass& one = placed[i];
        if (one.PlacedObjectType != BuildingType || one.PlacedObjectThemeType != ThemeType || !one.PlacedObject)
            continue;
        if (entry < 0) entry = i;
        // With a top level of 3 and buildings at levels 3, 1 and 2, the second is chosen; were all
        // at 3, the first would stay.
        if (one.BuildingLevel < one.PlacedObject->TopLevel()) {
            entry = i;
            break;
        }
    }
    // The test for -1 has to come first, as it keeps the list from being indexed with it.
    if (entry < 0 || !placed[entry].PlacedObject->BuildingCam) return;
    camera->MoveTo(placed[entry].PlacedObject->BuildingCam->Position(), FocusSeconds);
    camera->ZoomTo(FocusZoom, FocusSeconds);
    // Its window opens too: a building may stand wholly behind a taller one, where no tap on the city reaches it.
    IdleCanvas* hud = IdleCanvas::Instance.Pointer();
    // The camera is already on its way here, so without a window to open the tap still shows the
    // building.
    if (!hud || !placement->BuildingPopUpPanel) return;
    SetActive(hud->BuildingLevelsPanel, false);
    SetActive(hud->BuildingStatsPanel, true);
    // The panel is given the position in the placed list, not the position of the tapped line.
    placement->BuildingPopUpPanel->OpenPanel(entry);
}

void BuildingPanelButton::SendButtonToPool() {
    // A line that has no pool component is destroyed outright.
    if (PoolableObject) {
        PoolableObject->Destroy();
    } else {
        Object().Destroy();
    }
}

void BuildingLevelsPanel::OnEnable() {
    for (const Ref<BuildingPanelButton>& line : BuildingLevelObjects) {
        if (line) line->SendButtonToPool();
    }
    // The lines just given back must be forgotten, or the next opening would give them back a
    // second time.
    BuildingLevelObjects.clear();
    const PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    if (!placement || !BuildingButton) return;
    for (const ::PlacedObjectClass& placed : placement->placedObjectClass) {
        SceneObject& line = LevelManager::Instance().GetOrAddPool(BuildingButton).Get();
        line.SetParent(ContentTransform, Keep::Local);
        const Ref<BuildingPanelButton> entry = line.Get<BuildingPanelButton>();
        if (!entry) continue;
        BuildingLevelObjects.push_back(entry);
        // A record without its object cannot tell its top level, so it shows its number rather
        // than MAX.
        const bool top = placed.PlacedObject && placed.BuildingLevel == placed.PlacedObject->TopLevel();
        entry->SetBuildingButton(placed.PlacedObjectType, placed.PlacedObjectThemeType, placed.BuildingName,
                                 placed.BuildingLevel, top);
    }
}
