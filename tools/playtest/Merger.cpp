/*
 * Plays the merge board through the pointer, one move per call, and follows the finger of a menu
 * tutorial. Nothing is remembered between calls: each looks at the board and the save afresh, so a
 * job such as emptying an earlier hero's slots is spread over several calls. Callers repeat until
 * the answer is false. Points are looked up by object name, and a StepFailure comes out when one
 * cannot be reached.
 */
#include "playtest/Merger.h"

#include "playtest/CityKeeper.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Pointer.h"
#include "game/core/data/DataManager.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeAdvice.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"
#include "game/tutorials/MenuTutorial.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float GestureSeconds = 0.25f;

void Drag(Driver& driver, Vec2 from, Vec2 to) {
    driver.Press(from);
    driver.Move(to, GestureSeconds);
    driver.Wait(0.1f);  // At rest, so that a list is not flung.
    driver.Release();
}

// Both ends are found before the finger goes down, so one out of reach throws with nothing
// pressed.
void DragCrystal(Driver& driver, const GridPart& from, const GridPart& to) {
    Drag(driver, Driver::PointOf(from.ID), Driver::PointOf(to.ID));
}

/// The list opens on the chosen hero, and is scrolled from there.
void ChooseHero(Driver& driver, int hero) {
    const std::string socket = fmt::format("{}Socket", NameOf(SuperHeroType(hero)));
    // Earlier heroes lie the other way along the list: for them the finger goes from 0.55 down to
    // 0.85 of the window's height, for later ones up to 0.25.
    const float swipe = hero < DataManager::Instance().WeaponIndex ? 0.3f : -0.3f;
    driver.Tap(Driver::PointOf("HandsTab"));
    driver.Wait(GestureSeconds);
    // The limit keeps a socket that never comes into view from looping for ever; PointOf then
    // throws.
    for (int swipes = 0; swipes < 20 && FindTapTarget(socket).state != TapTarget::State::Reachable; ++swipes) {
        Drag(driver, Driver::PointAt({0.5f, 0.55f}), Driver::PointAt({0.5f, 0.55f + swipe}));
    }
    driver.Tap(Driver::PointOf(socket));
    driver.Wait(GestureSeconds);
    driver.Tap(Driver::PointOf("HomeTab"));
}

// Null when the hero holds no crystal, which is how TendBoard passes over heroes already emptied.
Ref<GridPart> FilledSlotOf(int hero) {
    for (const Ref<Slot>& slot : WeaponManager::Instance().Weapons()[hero].Slots) {
        if (!slot->IsEmpty()) return slot->GridPart();
    }
    return {};
}

/// Of what takes a tap there: a canvas inside another adds its order to that of its branch.
int SortOrderAt(Vec2 point) {
    // Stays 0 where no object takes the tap.
    int order = 0;
    for (Ref<SceneObject> object = InterfaceObjectAt(point); object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->Get<Canvas>()) order += canvas->sortOrder;
    }
    return order;
}

}  // namespace

bool FollowTutorial(Driver& driver) {
    const Ref<MenuTutorial> tutorial = MenuTutorial::Running();
    const std::optional<MenuTutorial::Gesture> shown = tutorial ? tutorial->Asks() : std::nullopt;
    if (!shown) return false;
    // Under a leaderboard, say, the finger cannot be seen, and that is to be closed first.
    if (SortOrderAt(shown->from) > tutorial->_canvas->sortOrder) return false;
    // A gesture that ends where it began is a tap.
    if (shown->from == shown->to) {
        driver.Tap(shown->from);
    } else {
        Drag(driver, shown->from, shown->to);
    }
    return true;
}

bool TendBoard(Driver& driver) {
    const MergeManager& board = MergeManager::Instance();
    const int chosen = DataManager::Instance().WeaponIndex, newest = DataManager::Instance().WeaponMaxIndex;
    const Ref<GridPart> free = board._emptyGrid();
    // Ends as the first hero before the newest that still holds a crystal, or as the newest when
    // there is none.
    int earlier = 0;
    while (earlier < newest && !FilledSlotOf(earlier)) ++earlier;

    // With newest 3 and a crystal left on hero 1, a free cell makes this choose 1; the next call
    // drags the crystal off, and once 1 is empty a later call chooses 3 again. A full board has no
    // room to fetch to, so the newest is wanted.
    if (const int wanted = free ? earlier : newest; wanted != chosen) {
        ChooseHero(driver, wanted);
    } else if (chosen != newest) {
        // Neither is null here: an earlier hero is wanted only when a cell is free and that hero
        // has a filled slot.
        DragCrystal(driver, *FilledSlotOf(chosen), *free);
    } else if (const std::optional<MergeAdvice> move = AdviseMove()) {
        DragCrystal(driver, *move->from, *move->to);
    } else if (board.CanBuyOutright() && (!DataManager::Instance().Gifts.empty() ||
                                          float(DataManager::Instance().Coins) >=
                                              CoinsKeptForCity() + float(board._unitChestPrice * board.ChestLevel()))) {
        // With a gift waiting the coins do not matter; otherwise the price must leave the city's
        // share untouched.
        driver.Tap(Driver::PointOf("Buy"));
    } else {
        return false;
    }
    return true;
}

}  // namespace playtest
