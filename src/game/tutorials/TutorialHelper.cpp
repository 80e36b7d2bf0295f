#include "game/tutorials/TutorialHelper.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/merge/board/Slot.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/popups/CrystalPopup.h"
#include "game/services/popups/PopUpManager.h"

using namespace engine;

namespace {

constexpr Vec2 BuyButtonOffset{-20, 22};  ///< On the button's face, and leaves the price to be read beside the finger.
/// Over the middle of the buy and play buttons, where the board's own hint speaks.
constexpr Vec2 CaptionOffset{128, 80};
constexpr float MergeDragSeconds = 0.8f, SlotDragSeconds = 1.6f;
constexpr int PurchasesAskedFor = 2;
constexpr Vec2 CustomizeButtonOffset{20, -20}, LayerTabOffset{0, -10};
constexpr float DoneSeconds = 1.4f;
constexpr float PopupOpeningSeconds = 0.6f;

struct Pair {
    Ref<GridPart> first, second;
};

/// The first two crystals of one level, in the order in which purchases fill the cells.
std::optional<Pair> FirstEqualPair() {
    const MergeManager::Cells& cells = MergeManager::Instance().GetMergeGrids();
    for (auto a = cells.begin(); a != cells.end(); ++a) {
        if ((*a)->IsEmpty()) continue;
        for (auto b = a + 1; b != cells.end(); ++b) {
            if (!(*b)->IsEmpty() && (*b)->Chest()->Level() == (*a)->Chest()->Level()) return Pair{*a, *b};
        }
    }
    return std::nullopt;
}

int LevelOn(const GridPart& cell) {
    return cell.IsEmpty() ? 0 : cell.Chest()->Level();
}

/// The plain cell on which that crystal lies, if it lies on one.
Ref<GridPart> CellHolding(const Ref<Chest>& crystal) {
    if (!crystal) return {};
    for (const Ref<GridPart>& cell : MergeManager::Instance().GetMergeGrids()) {
        if (cell->Chest() == crystal) return cell;
    }
    return {};
}

Ref<GridPart> BestCrystal() {
    Ref<GridPart> best;
    for (const Ref<GridPart>& cell : MergeManager::Instance().GetMergeGrids()) {
        if (LevelOn(*cell) > (best ? LevelOn(*best) : 0)) best = cell;
    }
    return best;
}

List<Ref<Slot>> EmptySlotsOfFirstHero() {
    List<Ref<Slot>> empty;
    const auto& heroes = WeaponManager::Instance().Weapons();
    if (heroes.empty()) return empty;
    // Only while the first hero is the one on show are its slots on the board to be dragged to.
    for (const Ref<Slot>& slot : heroes.front().Slots) {
        if (slot && slot->IsEmpty() && slot->Object().IsActive()) empty.push_back(slot);
    }
    return empty;
}

bool IsShown(const Ref<Button>& button) {
    return button && button->Object().IsActive();
}

}  // namespace

void TutorialHelper::OnEnable() {
    MenuTutorial::OnEnable();
    // Stored at once, so that a tutorial broken off by closing the game is not shown again.
    SetActive(_customizeBg, false);
    _customizeButton->Object().SetActive(false);
    if (DataManager::Instance().Level == ColorTutorialLevel) {
        Prefs::SetInt(PreferenceKeys::ColorTutorialShown, 1);
        Run(ColorSequence());
    } else {
        Prefs::SetInt(PreferenceKeys::TutorialShown, 1);
        Run(MergeSequence());
    }
}

void TutorialHelper::ShowCustomizationPopup() {
    CustomizeManager::Instance().OpenPopUp();
}

void TutorialHelper::SetAsClickedColor1() {
    CustomizeManager::Instance().elementsTutorial.color1Selected = true;
}

void TutorialHelper::SetAsClickedColor2Main() {
    CustomizeManager::Instance().elementsTutorial.color2ButtonSelected = true;
}

void TutorialHelper::SetAsClickedColor2() {
    CustomizeManager::Instance().elementsTutorial.color2Selected = true;
}

void TutorialHelper::OnFrame() {
    MenuTutorial::OnFrame();
    // The tab bar stays free: on another tab the finger would point at what is not there.
    const Ref<LoadoutState> menu = MergeManager::Instance()._loadoutState;
    _canvas->SetEnabled(!menu || !menu->_homePanel || menu->_homePanel->IsActive());
}

Sequence TutorialHelper::MergeSequence() {
    MergeManager& board = MergeManager::Instance();
    Selector& selector = *board.GetSelector();
    const Ref<Button> buy = board.GetBuyButton();
    Log::Warning("Tutorial On Scene");
    selector.SetCanSelect(false);
    HideFinger();
    co_await NextFrame();

    SetInteractable(board.TutorialButtons(), false);
    const Vec3 captionAt = Beside(buy->Object().Position(), CaptionOffset);
    _finger->SetPosition(Beside(buy->Object().Position(), BuyButtonOffset));
    PopInFinger();
    co_await Seconds(PopInSeconds);
    PulseFinger();
    buy->onClick.Join(this, &TutorialHelper::IncreaseBuyCount);
    // Play stays greyed out meanwhile, and the caption says what it waits for.
    co_await Until([this, captionAt] {
        Say(_buyCount == 0 ? "Buy two crystals!" : "Buy one more!", captionAt);
        return _buyCount >= PurchasesAskedFor;
    });

    buy->onClick.Leave(this, &TutorialHelper::IncreaseBuyCount);
    fingerScaleTween.Kill();
    _finger->SetLocalScale(_fingerInitialScale);
    const std::optional<Pair> pair = FirstEqualPair();
    if (!pair) co_return GiveUp("no two equal crystals to merge");
    const int level = LevelOn(*pair->first);
    List<int> before;
    for (const Ref<GridPart>& cell : board.GetMergeGrids()) before.push_back(LevelOn(*cell));
    // Whichever way round they are merged, the new crystal lies where none of its level lay before.
    const auto mergedOn = [&board, &before, level]() -> Ref<GridPart> {
        const MergeManager::Cells& cells = board.GetMergeGrids();
        for (int i = 0; i < cells.Count(); ++i) {
            if (LevelOn(*cells[i]) > level && before[i] <= level) return cells[i];
        }
        return {};
    };
    AimDrag(OnBoard(pair->first->CrystalPosition()), OnBoard(pair->second->CrystalPosition()), MergeDragSeconds);
    Say("Drag one onto the other!", captionAt);
    selector.SetCanSelect(true);
    Log::Info("Tut: Waiting Merge");
    const CrystalPopup& popup = *board.CrystalPopup();
    bool pairLost = false;
    // Should a crystal be moved meanwhile, the finger follows the pair that is left.
    co_await Until([&] {
        if (IsShown(popup._confirmButton) || mergedOn()) return true;
        const std::optional<Pair> now = FirstEqualPair();
        if (now)
            AimDrag(OnBoard(now->first->CrystalPosition()), OnBoard(now->second->CrystalPosition()), MergeDragSeconds);
        return pairLost = !now;
    });
    if (pairLost) co_return GiveUp("the two equal crystals are gone");

    if (IsShown(popup._confirmButton)) {
        HideFinger();
        Say("");
        for (const Ref<Button>& confirm : {popup._confirmButton, popup._confirmRvButton}) {
            if (confirm) confirm->onClick.Join(this, &TutorialHelper::ConfirmPopUp);
        }
        // A video's gifts keep the popup up a while after the tap.
        co_await Until([&] { return _popUpConfirmed && !popup.Object().IsActive(); });
        for (const Ref<Button>& confirm : {popup._confirmButton, popup._confirmRvButton}) {
            if (confirm) confirm->onClick.Leave(this, &TutorialHelper::ConfirmPopUp);
        }
        Log::Info("PopUp confirmed");
    }

    const Ref<GridPart> merged = mergedOn() ? mergedOn() : pair->second;
    const List<Ref<Slot>> empty = EmptySlotsOfFirstHero();
    if (empty.empty()) co_return GiveUp("the first hero has no empty slot on the board");
    Ref<Chest> crystal = merged->Chest();
    _finger->SetPosition(OnBoard(merged->CrystalPosition()));
    PopInFinger();
    DragFingerTo(OnBoard(empty.front()->GridPart()->CrystalPosition()), SlotDragSeconds);
    Say("Drag it into a slot!", captionAt);
    bool boardEmpty = false;
    // The finger shows the first empty slot, but the other one does as well. Should the crystal be moved meanwhile, or
    // merged on, the finger starts from where it lies, or else from the best crystal on the board.
    co_await Until([&] {
        if (std::ranges::any_of(empty, [](const Ref<Slot>& slot) { return !slot->IsEmpty(); })) return true;
        const Ref<GridPart> from = CellHolding(crystal) ? CellHolding(crystal) : BestCrystal();
        if (from) {
            crystal = from->Chest();
            AimDrag(OnBoard(from->CrystalPosition()), OnBoard(empty.front()->GridPart()->CrystalPosition()),
                    SlotDragSeconds);
        }
        return boardEmpty = !from;
    });
    if (boardEmpty) co_return GiveUp("no crystal is left for the slot");

    Log::Info("Gem Placed To Socket, Tutorial Over");
    Finish();
}

Sequence TutorialHelper::ColorSequence() {
    MergeManager& board = MergeManager::Instance();
    CustomizeManager& customize = CustomizeManager::Instance();
    SpecifiedElementsTutorial& popup = customize.elementsTutorial;
    HideFinger();
    const Ref<Button> menuButton = board.GetCustomizeButton();
    if (!customize.popup || !menuButton || !popup.tutorialTargetColor1 || !popup.tutorialTargetColor2 ||
        !popup.Color1Button || !popup.Color2Button || !popup.closeButton)
        co_return GiveUp("the customize popup is not set up");
    board.GetSelector()->SetCanSelect(false);
    SetInteractable(board.TutorialButtons(), false);
    HoldColourPopup(true);
    menuButton->Object().SetActive(true);
    // The backdrop would keep an offer that opens with the menu from being closed.
    const PopUpManager& offers = PopUpManager::Instance();
    co_await Until([&offers] { return offers.PopUpCheckOver() && !offers.OnSequence(); });
    co_await Until([&customize] { return !GameManager::Instance().PopupActive || customize.popUpOpen; });

    // Opened already, it needs no way in.
    if (!customize.popUpOpen) {
        _customizeButton->Object().SetPosition(menuButton->Object().Position()).SetActive(true);
        SetActive(_customizeBg, true);
        PlaceAndBounceFinger(Beside(_customizeButton->Object().Position(), CustomizeButtonOffset));
        // The button is a picture only, and the finger alone does not say what it opens.
        Say("Paint your hands!", BoardCaptionPoint());
        co_await Until([&customize] { return customize.popUpOpen; });
        Say("");
        SetActive(_customizeBg, false);
        _customizeButton->Object().SetActive(false);
        HideFinger();
    }
    co_await Seconds(PopupOpeningSeconds);
    popup.tutorialTargetColor1->onClick.Join(this, &TutorialHelper::SetAsClickedColor1);
    PlaceAndBounceFinger(popup.tutorialTargetColor1->Object().Position());
    co_await Until([&popup] { return popup.color1Selected; });

    popup.Color2Button->onClick.Join(this, &TutorialHelper::SetAsClickedColor2Main);
    PlaceAndBounceFinger(Beside(popup.Color2Button->Object().Position(), LayerTabOffset));
    popup.Color2Button->interactable = true;
    co_await Until([&popup] { return popup.color2ButtonSelected; });

    popup.tutorialTargetColor2->onClick.Join(this, &TutorialHelper::SetAsClickedColor2);
    popup.Color2Button->interactable = false;
    LayOutInterface();  // The row has only just been shown, and its colours are not in their places yet.
    PlaceAndBounceFinger(popup.tutorialTargetColor2->Object().Position());
    co_await Until([&popup] { return popup.color2Selected; });

    // The popup closes by itself, once the new sleeve has been seen, and says so before it goes.
    HideFinger();
    Say("Looking good!", BoardCaptionPoint());
    co_await Seconds(DoneSeconds);
    Say("");
    customize.ClosePopUp();
    board.GetSelector()->SetCanSelect(true);
    HoldColourPopup(false);
    Finish();
}

Vec3 TutorialHelper::BoardCaptionPoint() const {
    // Over the board's top row, which waits meanwhile: clear of the hand being painted and of the finger.
    const MergeManager& board = MergeManager::Instance();
    const Ref<GridPart> left = board.FindGrid("Cell2"), right = board.FindGrid("Cell3");
    if (!left || !right) return {};
    return (OnBoard(left->CrystalPosition()) + OnBoard(right->CrystalPosition())) * 0.5f;
}

void TutorialHelper::HoldColourPopup(bool held) {
    CustomizeManager& customize = CustomizeManager::Instance();
    SpecifiedElementsTutorial& popup = customize.elementsTutorial;
    _popupHeld = held;
    SetInteractable({popup.Color1Button, popup.Color2Button, popup.closeButton}, !held);
    // Held, the close button would only look broken; out of sight, it does not ask to be tapped.
    if (popup.closeButton) popup.closeButton->Object().SetActive(!held);
    if (held) {
        popup.JustActivateSelectionInColor1();
        popup.JustActivateSelectionInColor2();
        _rowsScrolled = customize.Color1Scroll && customize.Color1Scroll->horizontal;
    } else {
        popup.ReactivateAll();
        for (const Ref<Button>& button : {popup.tutorialTargetColor1, popup.Color2Button, popup.tutorialTargetColor2}) {
            if (button) button->onClick.Leave(this);
        }
    }
    // Held still, so that the colours stay under the finger. The rows run sideways.
    for (const Ref<ScrollList>& row : {customize.Color1Scroll, customize.Color2Scroll}) {
        if (row) row->horizontal = !held && _rowsScrolled;
    }
}

void TutorialHelper::GiveUp(std::string_view why) {
    Log::Warning("Tutorial ends early: {}", why);
    MergeManager::Instance().GetSelector()->SetCanSelect(true);
    if (_popupHeld) HoldColourPopup(false);
    SetActive(_customizeBg, false);
    _customizeButton->Object().SetActive(false);
    Finish();
}

void TutorialHelper::Finish() {
    SetInteractable(MergeManager::Instance().TutorialButtons(), true);
    End();
}
