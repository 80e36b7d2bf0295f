#include "game/services/popups/CrystalPopup.h"

#include "engine/Ui.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Stores.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/colouring/ColoringExtensions.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

constexpr float TextParticleDelay = 0.7f, TextParticleSeconds = 2, NextWinPopupDelay = 1;
constexpr float HandScale = 1.5f;

constexpr std::string_view SkinHeader = "NEW COLOR SKIN";

struct Wording {
    std::string_view kind, header, description;
};

constexpr Wording Wordings[] = {
    {"tier", "NEW TIER", "New tier unlocked!"}, {"crystal", "NEW CRYSTAL", "New crystal unlocked!"},
    {"hand", "NEW HAND", "New hand unlocked!"}, {"skin", SkinHeader, "One Time Offer!"},
    {"pet", "NEW PET", "New pet unlocked!"},
};

/// Where a crystal stands whose model is not centred like the others, by a mark in the model's name.
struct Stance {
    std::string_view mark;
    Vec3 position;
    float scale;
};

constexpr Stance Stances[] = {
    {"_04_", {0, -0.2f, 0.1f}, 1},
    {"_01_", {0, -0.235f, 0.069f}, 1},
    {"_03_", {0, -0.229f, 0.075f}, 0.9f},
    {"_06_", {0, -0.219f, 0.085f}, 0.8f},
};

Stance StanceOf(const SceneObject& model) {
    for (const Stance& stance : Stances) {
        if (model.NameContains(stance.mark)) return stance;
    }
    return {{}, model.LocalPosition() * Vec3(0, -1, -1), 1};
}

bool ArePopupsSuppressed() {
    if (CpiManager::Instance().CpiModeActive) return true;
    const Ref<Selector> selector = MergeManager::Instance().GetSelector();
    return selector && selector->DebugLevels() && !selector->ShowPopupOnDebug();
}

}  // namespace

void CrystalPopup::ShowPopup(std::string_view popUpString) {
    if (ArePopupsSuppressed()) return;

    ResetOffer();
    if (popUpString == "crystal") PreviewCrystal();
    if (popUpString == "hand") PreviewHand();
    if (popUpString == "skin") PreviewSkin();
    if (popUpString == "pet") PreviewPet();

    const Wording* wording = std::ranges::find(Wordings, popUpString, &Wording::kind);
    const bool known = wording != std::end(Wordings);
    _headerText->text = known ? wording->header : "";
    _decriptionText->text = known ? wording->description : "";
    if (known) {
        _tierUi->SetActive(popUpString == "tier");
        petUI->SetActive(popUpString == "pet");
    }
    _tierText->text = std::to_string(MergeManager::Instance().ChestLevel());
    // Over the level's result the way out leads back to it, and not on to the menu as its Continue does.
    if (_confirmText) {
        const bool overResult = GameManager::Instance().IsGameInWin();
        _confirmText->text = !overResult ? "CONTINUE" : popUpString == "skin" ? "NO, THANKS" : "GREAT!";
    }

    _open = true;
    GameManager::Instance().ShowPopup(Object());
    _onShown.Raise();
}

void CrystalPopup::ResetOffer() {
    _skinHand->Parent()->SetActive(false);
    SetActive(_confirmRvButtonSkin, false);
    SetActive(_confirmRvButton, true);
    _rvGiftContainer->SetActive(true);
    _rvText->text = "GET EXTRA REWARDS?";
    HideHand();
    // Opened again before it has gone, it still holds its last crystal.
    ReturnChest();
}

void CrystalPopup::PreviewCrystal() {
    _lastChest = MergeManager::Instance().GetChest(Prefs::GetInt(PreferenceKeys::HighestCrystalIndex) + 1);
    const Stance stance = StanceOf(*_lastChest->Crystal());
    SceneObject& crystal = _lastChest->Object().SetParent(_crystalContainer);
    // A crystal sets its own scale when it is enabled, so that must be over before it is given one.
    Object().SetActive(true);
    crystal.SetLocalPosition(stance.position).SetLocalScale(stance.scale).SetLocalRotation({});
}

void CrystalPopup::PreviewHand() {
    _lastHand = WeaponManager::Instance().GetFinishWeapon(-1);
    _lastHand->Object().SetParent(_crystalContainer).SetLocalPosition({}).SetLocalScale(HandScale).SetLocalRotation({});
}

void CrystalPopup::PreviewSkin() {
    // A skin won is only unlocked, not put on: the offer says where to put it on.
    _rvText->text = "You can activate this skin for all hands via the \"Color\" button in the main menu";
    _rvGiftContainer->SetActive(false);
    SetActive(_confirmRvButton, false);
    SetActive(_confirmRvButtonSkin, true);
    _skinHand->Parent()->SetActive(true);
    if (const SkinTexture* skin = CustomizeManager::Instance().CurrentSkin())
        ColoringExtensions::ChangeTexture(*_skinHand->Get<Renderer>(), skin->DiffuseTexture, skin->NormalTexture, true);
}

void CrystalPopup::PreviewPet() {
    if (!PetSwitchPanel::instance) return;
    const int pet = PetSwitchPanel::instance->PetUnlockLevels.IndexOf(DataManager::Instance().Level);
    if (pet >= 0) PetImage->sprite = PetManager::Instance().PetSprites[pet].petUpgradeIcons[0];
}

void CrystalPopup::ReturnChest() {
    if (const Ref<Chest> chest = std::exchange(_lastChest, {})) chest->SendPool();
}

void CrystalPopup::HideHand() {
    // The hand is a pooled copy of the hero's, and a new level takes every pooled hand back to hand out again, maybe
    // to the row: only one that the popup still holds is its own to give back.
    const Ref<Hand> hand = std::exchange(_lastHand, {});
    if (hand && hand->Object().Parent() == _crystalContainer) hand->SendToPool();
}

void CrystalPopup::HidePopup() {
    if (!std::exchange(_open, false)) return;
    if (_headerText->text == SkinHeader) ++DataManager::Instance().SkinIndex;

    GameManager& game = GameManager::Instance();
    game.HidePopup(Object());
    if (game.IsGameInLoadout()) {
        EventManager::OnPopupClosed.Raise();
        Schedule(TextParticleDelay, &CrystalPopup::ShowTextParticle);
    } else if (game.IsGameInWin()) {
        Schedule(NextWinPopupDelay, &CrystalPopup::OnWinPopupClosedDelay);
    }
}

void CrystalPopup::HideWinPopup() {
    if (!std::exchange(_open, false)) return;
    GameManager::Instance().HidePopup(Object());
    Schedule(NextWinPopupDelay, &CrystalPopup::OnWinPopupClosedDelay);
}

void CrystalPopup::OnWinPopupClosedDelay() {
    HideHand();
    EventManager::OnWinPopupClosed.Raise();
}

void CrystalPopup::ShowTextParticle() {
    _textParticles[_particleIndex]->SetActive(true);
    _particleIndex = (_particleIndex + 1) % _textParticles.Count();
    CancelScheduled(&CrystalPopup::HideTextParticles);
    Schedule(TextParticleSeconds, &CrystalPopup::HideTextParticles);
}
