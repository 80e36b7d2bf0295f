#include "game/tutorials/IdleTutorial.h"

#include "engine/input/Input.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/Building.h"
#include "game/city/BuildingButton.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleHandSocket.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/PreivewSystem.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/city/Stand.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"

using namespace engine;

namespace {

constexpr float CameraSeconds = 0.75f;

/// The tutorial's virtual camera, which looks at one thing at a time.
Ref<VirtualCamera> TutorialCamera() {
    return CameraManager::Instance().TutorialBuildingCam;
}

void LookAt(const Ref<SceneObject>& target) {
    if (const Ref<VirtualCamera> camera = TutorialCamera()) camera->follow = camera->lookAt = target;
}

void SwitchTutorialCamera(bool on) {
    if (const Ref<VirtualCamera> camera = TutorialCamera()) SetActive(camera->Object(), on);
}

Ref<SceneObject> LastPlaced() {
    const PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    if (!placement || placement->placedObjectClass.empty() || !placement->placedObjectClass.back().PlacedObject)
        return {};
    return placement->placedObjectClass.back().PlacedObject->Object();
}

int PlacedCount() {
    return PlacementSystem::Instance ? PlacementSystem::Instance->placedObjectClass.Count() : 0;
}

Ref<Building> Ghost() {
    return PreivewSystem::Instance ? PreivewSystem::Instance->previewObject : Ref<Building>();
}

/// The build button of a kind, and its record in the database at the same place of the list.
struct KindParts {
    Ref<BuildingButton> button;
    const ObjectData* record = nullptr;
};

KindParts FindKind(BuildingType kind) {
    const IdleCanvas* hud = IdleCanvas::Instance.Pointer();
    const PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    if (!hud || !placement || !placement->database) return {};
    for (int i = 0; i < hud->BuildingButtons.Count(); ++i) {
        const Ref<BuildingButton>& button = hud->BuildingButtons[i];
        if (!button || button->BuildingType != kind) continue;
        const List<ObjectData>& records = placement->database->objectsData;
        return {button, i < records.Count() ? &records[i] : nullptr};
    }
    return {};
}

void ShowPointer(const Ref<BuildingButton>& button, bool shown) {
    if (button) SetActive(button->BuildingTutorialObj, shown);
}

/// Whether one more of a kind may be placed: a step that asks for one that cannot be is skipped.
bool CanPlace(const KindParts& kind) {
    return kind.button && kind.record && kind.record->Count > 0;
}

/// Whether the tile leads to a mission: a full city's leads on to the next city, or nowhere.
bool TileOpensMission() {
    const PrefabSpawner* spawner = PrefabSpawner::Instance.Pointer();
    return spawner && spawner->gridNewAreaObject &&
           spawner->spawnedPrefabs.Count() % PrefabSpawner::SquaresPerCity != 0;
}

/// Sets the coins to the kind's price when they fall short of it; never lowers them. Returns the coins given.
int TopUpCoins(const KindParts& kind) {
    if (!kind.record) return 0;
    DataManager& data = DataManager::Instance();
    const int price = int(kind.record->BuildingCostAmount);
    if (data.Coins >= price) return 0;
    const int gift = price - data.Coins;
    data.Coins = price;
    ScoreManager::Instance().RefreshCoinText();
    return gift;
}

void ShowDescription(const Sprite& icon, const std::string& message) {
    IdleCanvas* hud = IdleCanvas::Instance.Pointer();
    if (!hud) return;
    if (hud->DescPanelBuildingIcon) hud->DescPanelBuildingIcon->sprite = icon;
    if (hud->DescPanelMessageText) hud->DescPanelMessageText->text = message;
    SetActive(hud->BuildingDescriptionPanel, true);
}

bool DescriptionShown() {
    const IdleCanvas* hud = IdleCanvas::Instance.Pointer();
    return hud && hud->BuildingDescriptionPanel && hud->BuildingDescriptionPanel->IsActiveSelf();
}

/// The building's words, with the coins that the tour has given since the last words, so that no gift goes unsaid.
void ShowKind(const KindParts& kind, int& gift) {
    SwitchTutorialCamera(true);
    if (!kind.record) return;
    std::string message = kind.record->TutorialPanelMessage;
    if (gift > 0) message += fmt::format("\n+{} coins: a gift to build with!", gift);
    gift = 0;
    ShowDescription(kind.record->Icon, message);
}

void ShowArrow(int square, bool shown) {
    const PrefabSpawner* spawner = PrefabSpawner::Instance.Pointer();
    if (spawner && square < spawner->spawnedPrefabs.Count() && spawner->spawnedPrefabs[square])
        SetActive(spawner->spawnedPrefabs[square]->WorldCanvas, shown);
}

/// The tutorial's own place control beside the building's, as the hint to place where the arrow points.
void AttachPlace(const Ref<Building>& ghost) {
    if (ghost && ghost->PreviewObjPlaceButton && PlacementSystem::Instance)
        ghost->PreviewObjPlaceButton->onClick.Join(PlacementSystem::Instance.Pointer(),
                                                   &PlacementSystem::PlaceStructure);
}

bool IsGhostOf(BuildingType kind) {
    const Ref<Building> ghost = Ghost();
    return ghost && ghost->BuildingType == kind;
}

Ref<SpecialMissionPanel> MissionPanel() {
    return SpecialMissionPanel::Instance;
}

Ref<IdleHandSocket> Socket(int index) {
    const Ref<SpecialMissionPanel> panel = MissionPanel();
    if (!panel || index >= panel->IdleHandSocketList.Count()) return {};
    return panel->IdleHandSocketList[index];
}

/// A hero that is not unlocked cannot be chosen, and one already seated not again.
bool SocketOpen(int index) {
    const Ref<IdleHandSocket> socket = Socket(index);
    return socket && socket->Button && socket->Button->interactable;
}

void ShowSocketPointer(int index, bool shown) {
    if (const Ref<IdleHandSocket> socket = Socket(index)) SetActive(socket->HandTutorialObj, shown);
}

void AttachPlaceHero(int index, bool attached) {
    const Ref<IdleHandSocket> socket = Socket(index);
    if (!socket || !socket->Button) return;
    if (attached) {
        socket->Button->onClick.Join(socket.Pointer(), &IdleHandSocket::PlaceHero);
    } else {
        socket->Button->onClick.Leave(socket.Pointer(), &IdleHandSocket::PlaceHero);
    }
}

void ShowStandPointer(int index, bool shown) {
    const Ref<SpecialMissionPanel> panel = MissionPanel();
    if (panel && index < panel->StandTutorialObjects.Count() && panel->StandTutorialObjects[index])
        SetActive(panel->StandTutorialObjects[index]->HandTutorialObj, shown);
}

/// A marker on the ground of stand `index`, wherever the stands are laid out.
void ShowStandMarker(const Ref<SceneObject>& marker, int index, bool shown) {
    if (!marker) return;
    const Ref<SpecialMissionPanel> panel = MissionPanel();
    if (shown && panel && index < panel->StandPoints().Count() && panel->StandPoints()[index])
        marker->SetPosition(panel->StandPoints()[index]->Position());
    marker->SetActive(shown);
}

int LastHeroIndex() {
    return MissionPanel() ? MissionPanel()->lastHeroIndex : -1;
}

int SeatedCount() {
    return MissionPanel() ? MissionPanel()->CurrentHands.Count() : 0;
}

bool Stands(BuildingType kind) {
    const List<::PlacementData>& city = DataManager::Instance().PlacementData;
    return std::ranges::any_of(city, [kind](const ::PlacementData& building) { return building.BuildingType == kind; });
}

}  // namespace

void IdleTutorial::OnEnable() {
    // A player who leaves halfway is led on from where they left at the next visit, or they would come back to a city
    // of no coins and nothing to build them with; only the mission's start ends it for good.
    const int stage = Prefs::GetInt(PreferenceKeys::IdleTutorial, NotBegun);
    if (stage == Done) return;
    // A city built up before there was a tutorial has been visited: it would ask for a first hut that stands already.
    if (stage == NotBegun && DataManager::Instance().PlacementData.Count() > 1) {
        Prefs::SetInt(PreferenceKeys::IdleTutorial, Done);
        return;
    }
    Prefs::SetInt(PreferenceKeys::IdleTutorial, Begun);
    _resumed = stage == Begun;
    StartTutorial();
}

void IdleTutorial::OnFrame() {
    if (Input::KeyPressed(Key::T)) StartTutorial();
}

void IdleTutorial::EndEarly(std::string_view why) {
    Log::Info("The city tutorial ends: {}", why);
    InIdleTutorialProcess = false;
}

void IdleTutorial::StartTutorial() {
    Run(InitiateTutorial());
}

Sequence IdleTutorial::InitiateTutorial() {
    co_await Seconds(0.1f);

    InIdleTutorialProcess = true;
    const Ref<CameraControlMovement> view = CameraControlMovement::Instance;
    const Vec3 cityView = view && view->virtualCamera ? view->virtualCamera->Object().Position() : Vec3();
    const auto cameraBack = [&] {
        SwitchTutorialCamera(false);
        if (view) view->MoveTo(cityView, CameraSeconds);
    };
    const KindParts hut = FindKind(BuildingType::BuildersHut);
    const KindParts headquarters = FindKind(BuildingType::Headquarter);
    const KindParts mine = FindKind(BuildingType::GoldMine);
    int gift = 0;  // Coins made up to a price and not yet told.
    // A run that the developers' key starts counts from the buildings that stand already; one carried on from an
    // earlier visit leaves out what that visit saw and built.
    const bool resumed = std::exchange(_resumed, false);
    const bool hutStands = resumed && Stands(BuildingType::BuildersHut);
    const bool mineStands = resumed && Stands(BuildingType::GoldMine);
    int placed = PlacedCount();
    LookAt(LastPlaced());
    co_await Seconds(1);

    // The main hall.
    if (!resumed) {
        SwitchTutorialCamera(true);
        co_await Seconds(CameraSeconds);
        if (headquarters.record) ShowDescription(headquarters.record->Icon, headquarters.record->TutorialPanelMessage);
        co_await Until([] { return !DescriptionShown(); });
        cameraBack();
        co_await Seconds(CameraSeconds);
    }

    // A builder's hut on the second square. A step that this city cannot do is left out, never waited on.
    const Ref<IdleCanvas> hud = IdleCanvas::Instance;
    if (!hutStands) {
        if (!CanPlace(hut)) {
            EndEarly("no Builder's Hut is left to place");
            co_return;
        }
        if (hud) SetActive(hud->BuildingButtonTutHand, true);
        co_await Until([hud] { return !hud || hud->isPanelOpen; });
        gift += TopUpCoins(hut);
        if (hud) SetActive(hud->BuildingButtonTutHand, false);
        co_await Seconds(0.5f);
        ShowPointer(hut.button, true);
        co_await Until([] { return IsGhostOf(BuildingType::BuildersHut); });
        ShowPointer(hut.button, false);
        ShowArrow(1, true);
        AttachPlace(Ghost());
        co_await Until([=] { return !Ghost() && PlacedCount() == placed + 1; });
        ++placed;

        ShowArrow(1, false);
        if (const Ref<SceneObject> hutObject = LastPlaced()) {
            const Ref<Building> built = hutObject->Get<Building>();
            if (built && built->Worker) {
                built->Worker->SetParent(*hutObject).SetLocalPosition({-1, 0, -1}).SetLocalAngles({0, 200, 0});
            }
        }
        gift += TopUpCoins(mine);
        co_await Seconds(0.25f);
        LookAt(LastPlaced());
        co_await Seconds(CameraSeconds);
        ShowKind(hut, gift);
        co_await Until([] { return !DescriptionShown(); });
        cameraBack();
        co_await Seconds(CameraSeconds);
    }

    // A gold mine on the first square. The menu may have been closed meanwhile: then its button is pointed at too.
    if (!mineStands) {
        if (!CanPlace(mine)) {
            EndEarly("no Gold Mine is left to place");
            co_return;
        }
        gift += TopUpCoins(mine);  // Again, for a visit that carries on here.
        ShowPointer(mine.button, true);
        co_await Until([hud] {
            if (hud) SetActive(hud->BuildingButtonTutHand, !hud->isPanelOpen);
            return IsGhostOf(BuildingType::GoldMine);
        });
        if (hud) SetActive(hud->BuildingButtonTutHand, false);
        ShowPointer(mine.button, false);
        ShowArrow(0, true);
        AttachPlace(Ghost());
        co_await Until([=] { return !Ghost() && PlacedCount() == placed + 1; });
        ++placed;
        ShowArrow(0, false);
        co_await Seconds(0.25f);
        LookAt(LastPlaced());
        co_await Seconds(CameraSeconds);
        ShowKind(mine, gift);
        co_await Until([] { return !DescriptionShown(); });
        cameraBack();
        co_await Seconds(CameraSeconds);
    }

    // The new-area tile, which opens the special missions.
    if (!TileOpensMission()) {
        EndEarly("the tile opens no mission here");
        co_return;
    }
    const Ref<PrefabSpawner> spawner = PrefabSpawner::Instance;
    const Ref<Square> tile = spawner ? spawner->gridNewAreaObject : Ref<Square>();
    LookAt(tile ? tile->Object() : Ref<SceneObject>());
    co_await Seconds(CameraSeconds);
    SwitchTutorialCamera(true);
    if (tile) SetActive(tile->WorldCanvas, true);
    if (spawner) ShowDescription(spawner->NewAreaIcon, spawner->DescriptionMessage);
    co_await Until([] { return MissionPanel() && MissionPanel()->Object().IsActive(); });
    if (tile) SetActive(tile->WorldCanvas, false);
    if (hud) SetActive(hud->BuildingDescriptionPanel, false);
    SwitchTutorialCamera(false);
    co_await Seconds(1);

    // Two heroes on the stands, and the start.
    if (!SocketOpen(0)) {
        EndEarly("no hero can be seated");
        co_return;
    }
    ShowSocketPointer(0, true);
    AttachPlaceHero(0, true);
    co_await Until([] { return LastHeroIndex() == 0; });
    AttachPlaceHero(0, false);
    ShowSocketPointer(0, false);
    ShowStandPointer(0, true);
    ShowStandMarker(FirstStandPoint, 0, true);
    co_await Until([] { return SeatedCount() >= 1; });
    ShowStandMarker(FirstStandPoint, 0, false);
    ShowStandPointer(0, false);
    // With one hero unlocked there is no second to seat.
    if (SocketOpen(1)) {
        ShowSocketPointer(1, true);
        AttachPlaceHero(1, true);
        co_await Until([] { return LastHeroIndex() == 1; });
        ShowSocketPointer(1, false);
        AttachPlaceHero(1, false);
        ShowStandPointer(1, true);
        ShowStandMarker(SecondStandPoint, 1, true);
        co_await Until([] { return SeatedCount() >= 2; });
    }
    ShowStandPointer(1, false);
    ShowStandMarker(SecondStandPoint, 1, false);
    InIdleTutorialProcess = false;
    const Ref<SpecialMissionPanel> panel = MissionPanel();
    if (panel) SetActive(panel->OkButtonHandTutObj, true);
    co_await Until([] { return GameManager::Instance().IsGameInProgress(); });
    if (panel) SetActive(panel->OkButtonHandTutObj, false);
    Prefs::SetInt(PreferenceKeys::IdleTutorial, Done);
}
