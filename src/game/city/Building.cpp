#include "game/city/Building.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/city/BuildingStatsPanel.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/CityClock.h"
#include "game/city/IdleCanvas.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/PreivewSystem.h"
#include "game/city/RewardSystem.h"
#include "game/city/Square.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/merge/cards/CardManager.h"
#include "game/tutorials/IdleTutorial.h"

using namespace engine;

namespace {

constexpr float CreditDelay = 0.1f;
constexpr float TimeSkipSeconds = 1500;
constexpr float NewCityCheckDelay = 0.5f;
constexpr float CameraToTileSeconds = 1;
/// How far a mine's counter rises over the upgrade's controls, in its canvas's units.
constexpr float CounterLift = 120;
/// The least height a building is tapped by, as the lowest first level stands.
constexpr float MinTapHeight = 0.5f;

const ObjectsDatabaseSO* CityDatabase() {
    return PlacementSystem::Instance ? PlacementSystem::Instance->database.get() : nullptr;
}

}  // namespace

int Building::buildingIndex() const {
    return PlacementSystem::Instance ? PlacementSystem::Instance->IndexOf(*this) : -1;
}

bool Building::IsPreview() const {
    return PreivewSystem::Instance && PreivewSystem::Instance->previewObject.Pointer() == this;
}

void Building::RefreshUpgrades(int level) {
    float height = MinTapHeight;
    for (int i = 0; i < UpgradeList.Count(); ++i) {
        SetActive(UpgradeList[i]->Object(), i < level);
        if (i < level && UpgradeList[i]->mesh) height = std::max(height, UpgradeList[i]->mesh->bounds.max.y);
    }
    // A tap finds the building as tall as it stands: a box as tall as its top level would stand over the low
    // buildings behind a young one and take the taps meant for them.
    if (const Ref<BoxCollider> box = Object().Get<BoxCollider>()) {
        const float bottom = box->center.y - box->size.y / 2;
        // The canvas rides as high over the roof as it stands, so that a young mine's counter hangs over the mine
        // and not over the building behind it, where a tap on the counter would open that one.
        if (WorldCanvas) {
            Vec3 at = WorldCanvas->LocalPosition();
            at.y += height - box->size.y;
            WorldCanvas->SetLocalPosition(at);
        }
        box->size.y = height;
        box->center.y = bottom + height / 2;
    }
}

float Building::StoredAmount() const {
    return Prefs::GetFloat(BuildingName);
}

float Building::AmountPerSecond() const {
    const ObjectsDatabaseSO* database = CityDatabase();
    if (!database || BuildingLevel < 1) return 0;
    if (IsGoldMine() && BuildingLevel <= database->GoldMineCoinProperties.Count()) {
        const float cards = CardManager::Instance ? CardManager::Instance->CardsIncome() : 0;
        return database->GoldMineCoinProperties[BuildingLevel - 1].CoinsPerSecAmount + cards;
    }
    if (IsDiamondMine() && BuildingLevel <= database->DiamondMineCoinProperties.Count())
        return database->DiamondMineCoinProperties[BuildingLevel - 1].DiamondsPerSecAmount;
    return 0;
}

float Building::Capacity() const {
    const ObjectsDatabaseSO* database = CityDatabase();
    if (!database || BuildingLevel < 1) return 0;
    if (IsGoldMine() && BuildingLevel <= database->GoldMineCoinProperties.Count())
        return database->GoldMineCoinProperties[BuildingLevel - 1].CoinsCapacity;
    if (IsDiamondMine() && BuildingLevel <= database->DiamondMineCoinProperties.Count())
        return database->DiamondMineCoinProperties[BuildingLevel - 1].DiamondsCapacity;
    return 0;
}

void Building::OnEnable() {
    if (!IsPreview()) RefreshUpgrades(0);
    if (PreviewObjPlaceButton) SetActive(PreviewObjPlaceButton->Object(), false);
    if (PreviewObjQuitButton) SetActive(PreviewObjQuitButton->Object(), false);
    // One pending credit at a time: a mine shown twice in quick succession must not produce twice.
    CancelScheduled(&Building::GoldCoinDelay);
    Schedule(CreditDelay, &Building::GoldCoinDelay);
    SetActive(Worker, true);
    // The tutorial puts the hut's worker right beside it, where its own obstacle would leave him no ground.
    if (IdleTutorial::Running() && BuildingType == BuildingType::BuildersHut) {
        if (NavmeshObstacle) NavmeshObstacle->SetEnabled(false);
        return;
    }
    if (PlacementSystem::Instance) {
        for (const ::PlacedObjectClass& placed : PlacementSystem::Instance->placedObjectClass) {
            if (placed.PlacedObject && placed.PlacedObject->NavmeshObstacle)
                placed.PlacedObject->NavmeshObstacle->SetEnabled(true);
        }
    }
    if (NavmeshObstacle) NavmeshObstacle->SetEnabled(true);
}

void Building::OnDisable() {
    _production.Stop();
    // The worker goes back to its pool with its hut, and a hut that comes out again takes a new one.
    if (Worker) {
        if (const Ref<::PoolableObject> pooled = Worker->Get<::PoolableObject>()) pooled->Destroy();
        Worker = {};
    }
}

void Building::TakeWorker() {
    if (Worker || BuildingType != BuildingType::BuildersHut || IsPreview() || buildingIndex() < 0) return;
    const PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    if (!placement || !placement->WorkerPrefab) return;
    Worker = LevelManager::Instance().GetOrAddPool(placement->WorkerPrefab).Get(Position());
}

void Building::GoldCoinDelay() {
    TakeWorker();
    if (!IsMine() || IsPreview() || BuildingName.empty()) return;
    if (!Prefs::Has(BuildingName)) Prefs::SetFloat(BuildingName, 0);
    // A new mine is paid from now on: its first second counts as much as the next.
    if (!StoredLocalTime(LastCheckKey()) && BuildingLevel != 0) Store(StoredAmount());
    CreditTimeAway();
}

void Building::CreditTimeAway() {
    if (StoredLocalTime(LastCheckKey()) && BuildingLevel != 0) {
        // The card's income is not paid for the time away.
        const float rate =
            AmountPerSecond() - (IsGoldMine() && CardManager::Instance ? CardManager::Instance->CardsIncome() : 0);
        Store(rate * SecondsSinceStored(LastCheckKey()) + StoredAmount());
    }
    _production.Stop();
    if (Object().IsActive()) _production = Run(Produce());
}

void Building::OnPause(bool paused) {
    // A phone sends the game away with the city open far more often than it closes it: no frames run meanwhile, and
    // the time is paid on the way back as after a close.
    if (!paused && IsMine() && !IsPreview() && !BuildingName.empty() && Object().IsActive()) CreditTimeAway();
}

Sequence Building::Produce() {
    while (IsMine() && BuildingLevel != 0) {
        co_await Seconds(1);
        PayUpToNow();
    }
}

void Building::PayUpToNow() {
    // By the wall clock since the last payment rather than a second's worth a tick: the game's seconds run slower
    // than the clock's when frames are late, stop during a video and restart with every return of the city, and
    // a mine fills by the clock, as it does while the game is closed.
    if (!IsMine() || IsPreview() || BuildingName.empty() || BuildingLevel == 0 || !StoredLocalTime(LastCheckKey()))
        return;
    Store(StoredAmount() + AmountPerSecond() * SecondsSinceStored(LastCheckKey()));
}

void Building::Store(float amount) {
    Prefs::SetFloat(BuildingName, std::min(amount, Capacity()));
    // With the amount, so that the time it stands for is never credited again.
    StoreLocalTime(LastCheckKey());
    Prefs::Flush();
}

void Building::OnFrame() {
    if (WorldCanvas) {
        if (const Ref<Camera> camera = Camera::Main()) {
            const Quat turn = camera->Object().Rotation();
            WorldCanvas->LookAt(WorldCanvas->Position() + turn * axis::Forward, turn * axis::Up);
        }
        if (const Ref<CameraControlMovement> view = CameraControlMovement::Instance; view && view->ReadableLens > 0) {
            if (!_canvasScale) _canvasScale = WorldCanvas->LocalScale();
            WorldCanvas->SetLocalScale(*_canvasScale * (view->LensValue() / view->ReadableLens));
        }
    }
    if (IsPreview()) {
        SetActive(BuildingCanvasObject, false);
        SetActive(PreviewCanvasObject, true);
        const PlacementSystem* placement = PlacementSystem::Instance.Pointer();
        // Its controls show while it rests, and hide while the finger carries it on.
        const bool resting = placement && placement->PlaceButton && placement->PlaceButton->IsActiveSelf();
        if (PreviewObjPlaceButton) SetActive(PreviewObjPlaceButton->Object(), resting);
        if (PreviewObjQuitButton) SetActive(PreviewObjQuitButton->Object(), resting);
        return;
    }
    SetActive(BuildingCanvasObject, true);
    SetActive(PreviewCanvasObject, false);
    if (_upgradeKeyOf != BuildingName) {
        _upgradeKeyOf = BuildingName;
        _upgradeKey = UpgradeStartKey();
    }
    isUpgrading = !BuildingName.empty() && HasStoredTime(_upgradeKey);
    SetActive(RewardTimerButton, ShowRewardButton());
    const Ref<Text> counter = IsGoldMine()      ? CollectedCoinAmountText
                              : IsDiamondMine() ? CollectedDiamondAmountText
                                                : Ref<Text>();
    if (counter) {
        const std::pair shows{RoundToInt(StoredAmount()), RoundToInt(Capacity())};
        if (std::exchange(_counterShows, shows) != shows || counter->text.empty())
            counter->text = fmt::format("{}/{}", shows.first, shows.second);
        // Over the upgrade's timer, finish and skip while they show, else on the roof.
        const bool busy = (TimerObject && TimerObject->IsActiveSelf()) ||
                          (PlaceButton && PlaceButton->IsActiveSelf()) ||
                          (RewardTimerButton && RewardTimerButton->IsActiveSelf());
        if (const Ref<UiRect> pill = counter->Object().Parent() ? counter->Object().Parent()->Get<UiRect>() : nullptr) {
            const Vec2 at = pill->AnchoredPosition();
            if (!_counterY) _counterY = at.y;
            pill->SetAnchoredPosition({at.x, busy ? *_counterY + CounterLift : *_counterY});
        }
    }
}

void Building::OnQuit() {
    if (!BuildingName.empty() && !IsPreview()) StoreLocalTime(LastCheckKey());
    Prefs::Flush();
}

void Building::CollectGold() {
    const int amount = int(StoredAmount());
    if (IsGoldMine()) {
        DataManager::Instance().AddCoins(amount, true);
    } else {
        DiamondManager::Instance().AddCurrency(amount);
    }
    Prefs::Delete(BuildingName);
}

void Building::NextLevel() {
    const int index = buildingIndex();
    if (index < 0) return;
    // A lab's finish control stands for its research too, which leaves the lab's own level as it is.
    if (BuildingType == BuildingType::Science && !HasStoredTime(UpgradeStartKey())) {
        if (BuildingStatsPanel::Instance) BuildingStatsPanel::Instance->CollectResearch();
        return;
    }
    Log::Info("Building {} upgraded!", BuildingName);
    PlacementSystem::Instance->RaiseLevel(index);
    Prefs::Delete(UpgradeStartKey());
    RewardedTime = 0;
    Schedule(NewCityCheckDelay, &Building::CheckNewCityUnlock);
}

void Building::OnRewardedTime() {
    RewardedTime = TimeSkipSeconds;
}

void Building::CheckNewCityUnlock() {
    const Ref<PrefabSpawner> spawner = PrefabSpawner::Instance;
    if (!spawner || !spawner->gridNewAreaObject) return;
    // To the tile with the building kept in sight, whole with its label and controls: a glide to the tile alone
    // could leave it cut off at the window's edge.
    if (const Ref<::CameraControlMovement> camera = ::CameraControlMovement::Instance) {
        // The spot the building's own view looks at is its middle, where the building's corner is not.
        const Vec3 middle = BuildingCam ? camera->GroundAt(BuildingCam->Position(), Position().y) : Position();
        camera->FrameBoth(middle, spawner->gridNewAreaObject->Position(), CameraToTileSeconds);
    }
    if (spawner->AllBuildingMaxLevel()) spawner->StartNewThemeCityUnlock();
}

void Building::PlaceStructure() {
    if (PlacementSystem* placement = PlacementSystem::Instance.Pointer()) {
        // A ghost on a taken spot stays in hand, and the player is told why: a tap or a drag moves it on.
        if (!placement->GhostFits()) {
            placement->ReleaseGhost();
            if (IdleCanvas::Instance) IdleCanvas::Instance->ShowCantPlace(IdleCanvas::SpotTaken);
            return;
        }
        placement->PlaceStructure();
        placement->StopPlacement();
    }
    if (PreviewObjPlaceButton && PlacementSystem::Instance)
        PreviewObjPlaceButton->onClick.Leave(PlacementSystem::Instance.Pointer(), &PlacementSystem::PlaceStructure);
    if (IdleCanvas::Instance) IdleCanvas::Instance->ResetButtonTints();
}

void Building::QuitStructure() {
    if (PlacementSystem* placement = PlacementSystem::Instance.Pointer()) {
        // Cancelling needs the building being moved, which stopping forgets.
        placement->CancelDragging();
        placement->StopPlacement();
    }
    if (IdleCanvas::Instance) IdleCanvas::Instance->ResetButtonTints();
}

bool Building::ShowRewardButton() const {
    return isUpgrading && !(PlaceButton && PlaceButton->IsActiveSelf());
}
