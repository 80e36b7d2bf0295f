#include "game/tutorials/TutorialHelper.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Selector.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/popups/CrystalPopup.h"

using namespace engine;

namespace {

constexpr Vec2 BuyButtonOffset{40, -40};  ///< Leaves the price to be read beside the finger.
constexpr float MergeDragSeconds = 0.8f, SlotDragSeconds = 1.6f;
constexpr int PurchasesAskedFor = 2;
constexpr int ColorTutorialLevel = 3;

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

List<Ref<Slot>> EmptySlotsOfFirstHero() {
    List<Ref<Slot>> empty;
    const auto& heroes = WeaponManager::Instance().Weapons();
    if (heroes.empty()) return empty;
    for (const Ref<Slot>& slot : heroes.front().Slots) {
        if (slot && slot->IsEmpty()) empty.push_back(slot);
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
    if (DataManager::Instance().Level == ColorTutorialLevel) {
        Prefs::SetInt(PreferenceKeys::ColorTutorialShown, 1);
        // A placeholder until the customize popup comes: there is nothing yet for the colour tutorial to lead into.
        return GiveUp("no customize popup");
    }
    Prefs::SetInt(PreferenceKeys::TutorialShown, 1);
    Run(MergeSequence());
}

void TutorialHelper::OnFrame() {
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
    _finger->SetPosition(Beside(buy->Object().Position(), BuyButtonOffset));
    PopInFinger();
    co_await Seconds(PopInSeconds);
    PulseFinger();
    buy->onClick.Join(this, &TutorialHelper::IncreaseBuyCount);
    co_await Until([this] { return _buyCount >= PurchasesAskedFor; });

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
    _finger->SetPosition(OnBoard(pair->first->CrystalPosition()));
    selector.SetCanSelect(true);
    Log::Info("Tut: Waiting Merge");
    DragFingerTo(OnBoard(pair->second->CrystalPosition()), MergeDragSeconds);
    const CrystalPopup& popup = *board.CrystalPopup();
    co_await Until([&] { return IsShown(popup._confirmButton) || mergedOn(); });

    if (IsShown(popup._confirmButton)) {
        HideFinger();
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
    if (empty.empty()) co_return GiveUp("the first hero has no empty slot");
    _finger->SetPosition(OnBoard(merged->CrystalPosition()));
    PopInFinger();
    DragFingerTo(OnBoard(empty.front()->GridPart()->CrystalPosition()), SlotDragSeconds);
    // The finger shows the first empty slot, but the other one does as well.
    co_await Until(
        [&empty] { return std::ranges::any_of(empty, [](const Ref<Slot>& slot) { return !slot->IsEmpty(); }); });

    Log::Info("Gem Placed To Socket, Tutorial Over");
    Finish();
}

void TutorialHelper::GiveUp(std::string_view reason) {
    Log::Warning("Tutorial ends early: {}", reason);
    MergeManager::Instance().GetSelector()->SetCanSelect(true);
    Finish();
}

void TutorialHelper::Finish() {
    SetInteractable(MergeManager::Instance().TutorialButtons(), true);
    End();
}
