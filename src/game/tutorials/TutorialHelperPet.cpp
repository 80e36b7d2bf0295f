/*
 * Leads the player from the pets tab through the free chest, the weapon socket and the weapon's
 * card to the equip button. The sequence first waits for popups to be over, then locks the menu
 * and frees just the control that the finger asks for. Steps advance on what the game shows, such
 * as a panel or popup becoming active, and not on the taps themselves. Finishing and giving up
 * both pass through Finish, which hands back the controls before the object is destroyed.
 */
#include "game/tutorials/TutorialHelperPet.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/behaviours/CanvasGroupTweener.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/MenuButtons.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetItemBox.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemInventory.h"
#include "game/pets/items/PetItemPopUp.h"
#include "game/services/popups/PopUpManager.h"

using namespace engine;

namespace {

constexpr Vec2 FreeChestOffset{10, -10};
constexpr Vec2 EquipOffset{0, -10};
constexpr float SettleSeconds = 0.5f;  ///< For a list or a popup to open before the finger points into it.

// Takes an empty reference, so callers can list buttons that a scene may lack.
void SetButtonInteractable(const Ref<Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

// GiveUp calls this at whatever step the run stopped, even before an inventory exists or was
// blocked.
void UnblockInventory() {
    if (PetItemInventory::Instance) PetItemInventory::Instance->blockClose = false;
}

// Gives the first card of that item, or an empty reference, on which the sequence gives up.
Ref<FragmentSlider> CardOf(std::string_view item) {
    for (const Ref<FragmentSlider>& card : PetItemEconomy::Instance().FragmentSliders) {
        if (card && card->fragmentType == item) return card;
    }
    return {};
}

}  // namespace

void TutorialHelperPet::OnEnable() {
    MenuTutorial::OnEnable();
    Run(PetSequence());
}

Sequence TutorialHelperPet::PetSequence() {
    HideFinger();
    // Has to come before the lock below, which reaches the tabs through the list filled here.
    CacheButtomSide();
    co_await NextFrame();
    const PopUpManager& popups = PopUpManager::Instance();
    // Nothing is locked until these two waits are over, so popups that come with the menu can
    // still be dealt with.
    co_await Until([&popups] { return popups.PopUpCheckOver(); });
    co_await Until([&popups] { return !popups.OnSequence(); });
    co_await NextFrame();

    PetSwitchPanel& panel = *PetSwitchPanel::instance;
    PetItemEconomy& economy = PetItemEconomy::Instance();
    MergeManager::Instance().GetSelector()->SetCanSelect(false);
    SetSocketAndChests(false);
    co_await NextFrame();

    // The index must be below the count: index 2 needs at least three tabs. The lock is already on
    // here, and GiveUp takes it off again.
    if (bottomButtons.Count() <= petButtonIndex) co_return GiveUp("there is no Pets tab");
    const Ref<Button> petsTab = bottomButtons[petButtonIndex];
    const List<Ref<Image>>& icons = MenuButtons::Instance().iconImages;
    PlaceAndBounceFinger(icons.Count() > petButtonIndex ? icons[petButtonIndex]->Object().Position()
                                                        : petsTab->Object().Position());
    co_await Until([&panel] { return panel.petsPanel && panel.petsPanel->IsActive(); });

    // This was the last tab left free; with it locked, the tab bar cannot lead away from the page
    // while the finger points into it.
    petsTab->interactable = false;
    const Ref<PetItemBox> box = economy.PetItemBox();
    if (!panel.Chest1FreeButton || !box || !box->tweener) co_return GiveUp("there is no free chest");
    // The chest gives that weapon, and with no card of it the tutorial could never go on.
    const Ref<FragmentSlider> card = CardOf(economy.tutorialItem);
    if (!card || !card->slider || !card->itemPopUp) co_return GiveUp("there is no card of the chest's weapon");
    LayOutInterface();  // The tab has only just opened, and its chests are not in their places yet.
    PlaceAndBounceFinger(Beside(panel.Chest1FreeButton->Position(), FreeChestOffset));
    // Being active is not enough: the box must also have started to fade in, with its alpha above
    // 0.
    co_await Until([&box] { return box->Object().IsActive() && box->tweener->canvasGroup->alpha > 0; });

    // Written once the box is up, so a run that ends before the chest opens does not store it, and
    // one that ends later does.
    SetAsCompleted();
    SetActive(panel.Chest1FreeButton, false);
    HideFinger();
    // The socket lies on the panel, so the finger waits until the box has gone.
    co_await Until([&box] { return !box->Object().IsActive(); });

    // Frees the weapon socket alone; the others stay locked until Finish.
    const Ref<ItemSocket> socket = ActivateWeaponSocket();
    if (!socket || !socket->inventory) co_return GiveUp("there is no weapon socket");
    PlaceAndBounceFinger(socket->Object().Position());
    co_await Until([&socket] { return socket->inventory->Object().IsActive(); });

    // Keeps the inventory open while the finger points at a card in it. The block is lifted as
    // soon as the card's popup shows, and GiveUp lifts it too.
    socket->inventory->blockClose = true;
    HideFinger();
    co_await Seconds(SettleSeconds);
    PlaceAndBounceFinger(card->slider->Object().Position());
    co_await Until([&card] { return card->itemPopUp->Object().IsActive(); });

    const Ref<PetItemPopUp> popup = card->itemPopUp;
    socket->inventory->blockClose = false;
    HideFinger();
    popup->SetTutorialButtons(false);
    // Remembered so that Finish can give the popup its buttons back.
    _heldPopup = popup;
    co_await Seconds(SettleSeconds);
    PlaceAndBounceFinger(Beside(popup->EquipButton()->Object().Position(), EquipOffset));
    panel.CheckForRedDot();
    // The step ends when the popup closes, whichever way that comes about.
    co_await Until([&popup] { return !popup->Object().IsActive(); });

    Finish();
    Log::Warning("Tutorial Completed");
}

// Fills the list that petButtonIndex counts in: the order of buttonImages, less those with no
// button on themselves or their parent. It only appends, so it is called once a run.
void TutorialHelperPet::CacheButtomSide() {
    // A tab's image lies on the cell that takes the tap.
    for (const Ref<Image>& image : MenuButtons::Instance().buttonImages) {
        if (!image) continue;
        Ref<Button> button = image->Get<Button>();
        if (!button && image->Object().Parent()) button = image->Object().Parent()->Get<Button>();
        if (button) bottomButtons.push_back(button);
    }
}

// Locks the controls around the tutorial with false and frees them with true. The value is written
// straight to each one, with no earlier state remembered.
void TutorialHelperPet::SetSocketAndChests(bool status) {
    PetSwitchPanel& panel = *PetSwitchPanel::instance;
    for (const Ref<ItemSocket>& socket : panel.ItemHolders) {
        if (socket && socket->button) {
            socket->button->interactable = status;
        } else {
            Log::Warning("Socket Button is null on Inspector, Check ItemSocket -> Button Property");
        }
    }
    for (const Ref<Button>& button :
         {panel.Chest1Button, panel.InfoButton, panel.Chest2Button, panel.SwitchButton(), panel.EvolveButton()})
        SetButtonInteractable(button, status);
    if (panel.Chest1RewardedButton) panel.Chest1RewardedButton->SetEnabled(status);
    const MergeManager& board = MergeManager::Instance();
    SetButtonInteractable(board.GetBuyButton(), status);
    SetButtonInteractable(board.GetCustomizeButton(), status);
    // Held, the free chest shows; given back, it is the chest's own to show or not, by whether an item was drawn.
    if (!status) SetActive(panel.Chest1FreeButton, true);
    SetInteractable(board.TutorialButtons(), status);
    SetInteractable(panel.AddCurrencyButtons, status);
    SetInteractable(bottomButtons, status);
    // Must follow the line that sets all tabs, or the lock would also shut the one tab that the
    // first step asks for.
    if (bottomButtons.Count() > petButtonIndex) bottomButtons[petButtonIndex]->interactable = true;
}

// Returns the first weapon socket, even one without a button, and an empty reference if there is
// none. The caller checks the inventory itself.
Ref<ItemSocket> TutorialHelperPet::ActivateWeaponSocket() {
    for (const Ref<ItemSocket>& socket : PetSwitchPanel::instance->ItemHolders) {
        if (!socket || socket->category != PetItemCategory::Weapon) continue;
        SetButtonInteractable(socket->button, true);
        return socket;
    }
    return {};
}

void TutorialHelperPet::SetAsCompleted() {
    Prefs::SetInt(PreferenceKeys::PetTutorialShown, 1);
}

void TutorialHelperPet::GiveUp(std::string_view why) {
    Log::Warning("Pet tutorial ends early: {}", why);
    UnblockInventory();
    Finish();
}

void TutorialHelperPet::Finish() {
    // The exchange empties the field, so the buttons are given back once. Before the popup step it
    // is empty and nothing happens.
    if (const Ref<PetItemPopUp> popup = std::exchange(_heldPopup, {})) popup->SetTutorialButtons(true);
    MergeManager::Instance().GetSelector()->SetCanSelect(true);
    SetSocketAndChests(true);
    // Comes last because it destroys the object that this method runs on.
    End();
}
