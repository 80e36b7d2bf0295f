/*
 * Prepares the hero sockets and the stands each time the panel is enabled, and keeps the OK button
 * and the stand icons current while it is shown. A tap on a stand goes through `TapStand` to the
 * socket of the selected hero, which does the seating. The sockets, stands, colliders and icons
 * are matched purely by list position, so their orders must agree.
 */
#include "game/city/SpecialMissionPanel.h"

#include "engine/physics/Collider.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityBattle.h"
#include "game/city/IdleHandSocket.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LevelLabel.h"
#include "game/merge/cards/CardManager.h"
#include "game/runner/player/Player.h"
#include "game/tutorials/IdleTutorial.h"

using namespace engine;

namespace {

/// Open without a single slot card.
constexpr int FirstOpenStands = 3;
constexpr float LockedIconScale = 0.5f;

}  // namespace

const List<Ref<SceneObject>>& SpecialMissionPanel::StandPoints() const {
    return GameManager::Instance().Player->IdleStandList;
}

int SpecialMissionPanel::OpenStands() const {
    const int slots = CardManager::Instance ? CardManager::Instance->SlotCount() : 0;
    const int places = GameManager::Instance().Player->IdleHandFormationList.Count();
    // With 2 slots five stands open, but only four if the player has 4 formation places. Without a
    // card manager it is three, again capped by the places.
    return std::min(std::max(slots + FirstOpenStands, FirstOpenStands), places);
}

void SpecialMissionPanel::TapStand(int index) {
    // Nothing happens until a hero is selected, or when the index has no stand.
    if (lastHeroIndex == -1 || !StandPoints().HasIndex(index)) return;
    IdleHandSocketList[lastHeroIndex]->GetFreeSeat(*StandPoints()[index]);
}

void SpecialMissionPanel::OnCreate() {
    Instance = this;
    for (int i = 0; i < IdleHandSocketList.Count(); ++i) IdleHandSocketList[i]->heroIndex = i;
}

void SpecialMissionPanel::OnEnable() {
    // Every socket is locked first, so that one beyond the unlocked range cannot stay open from an
    // earlier showing.
    for (const Ref<IdleHandSocket>& socket : IdleHandSocketList) {
        SetActive(socket->LockObj, true);
        SetActive(socket->HeroImage, false);
        socket->Button->interactable = false;
    }
    // The highest index is inclusive: 2 unlocks sockets 0, 1 and 2. The list's length is the cap.
    const int unlocked = std::min(DataManager::Instance().WeaponMaxIndex + 1, IdleHandSocketList.Count());
    for (int i = 0; i < unlocked; ++i) {
        IdleHandSocket& socket = *IdleHandSocketList[i];
        socket.Object().SetActive(true);
        SetActive(socket.LockObj, false);
        SetActive(socket.HeroImage, true);
        socket.Button->interactable = true;
    }

    if (StrengthText && Battle) {
        StrengthText->text = fmt::format("LEVEL {}: {}", SpecialMissionNumber(),
                                         Battle->Strength(DataManager::Instance().SpawnedSquareCount));
    }

    SetActive(StandPoints(), true);
    SetActive(StandPlusIconObj, true);
    lastHeroIndex = -1;

    GameManager& game = GameManager::Instance();
    if (game.IsIdleScene) game.Player->DisableAllWeapons();

    const int open = OpenStands();
    // Icons beyond the last formation place are not reached by the loop below and keep this lock.
    for (const Ref<SpriteRenderer>& icon : StandIcons) icon->sprite = LockIcon;
    const Player& player = *game.Player;
    for (int i = 0; i < player.IdleHandFormationList.Count(); ++i) {
        const bool isOpen = i < open;
        // A closed stand loses its collider, so it takes no taps.
        if (player.IdleStandColliders.HasIndex(i)) player.IdleStandColliders[i]->SetEnabled(isOpen);
        if (!StandIcons.HasIndex(i)) continue;
        StandIcons[i]->sprite = isOpen ? PlusIcon : LockIcon;
        StandIcons[i]->Object().SetLocalScale(isOpen ? 1 : LockedIconScale);
    }
}

void SpecialMissionPanel::OnFrame() {
    SetActive(OkButton, !IdleTutorial::Running() && !CurrentHands.empty());
    // A "+" asks for a hero, so a stand that has one shows none; a lock shows whatever stands there.
    const auto& stands = StandPoints();
    for (int i = 0; i < StandIcons.Count() && i < stands.Count(); ++i) {
        const bool taken = stands[i] && stands[i]->ChildCount() > 0;
        // `OnEnable` chose the sprite, so comparing it tells an open stand from a locked one.
        StandIcons[i]->Object().SetActive(!(taken && StandIcons[i]->sprite == PlusIcon));
    }
}
