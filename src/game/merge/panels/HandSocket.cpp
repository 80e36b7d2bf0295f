/*
 * Turns one running total of experience into a separate bar for each hero, and carries out the
 * choice of a hero. A socket finds its own share by subtracting what all earlier sockets need, so
 * the panel's order must match WeaponIndex. Choosing a hero records the index at once and swaps
 * the models and highlights after a short wait.
 */
#include "game/merge/panels/HandSocket.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/merge/board/WeaponStats.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

const List<Ref<HandSocket>>& Sockets() {
    return GameManager::Instance().HandSwitchPanel->HandSockets;
}

}  // namespace

int HandSocket::GetFullExpValue() const {
    const WeaponManager& roster = WeaponManager::Instance();
    const ExperienceRules& rules = roster.Experience;
    int needed = rules.beyondFullSlots + (WeaponIndex == 0 ? rules.firstWin : 0);
    // Wider slots cost more: spans of 3 and 4 at 10 per level add 70 to the fixed part.
    for (const Ref<Slot>& slot : roster.Weapons()[WeaponIndex].Slots) needed += slot->Span() * rules.perSlotLevel;
    return needed;
}

float HandSocket::TotalFullExpMinusOne() const {
    int total = 0;
    for (int hero = 0; hero < WeaponIndex; ++hero) total += Sockets()[hero]->GetFullExpValue();
    return float(total);
}

float HandSocket::Progress() const {
    const DataManager& data = DataManager::Instance();
    // HeroExperience counts across all heroes. If the first two need 100 and 150, a total of 180
    // leaves the second with 80 of 150, while the first has 180 of 100 and is clamped to full.
    const float earned = WeaponIndex <= data.WeaponMaxIndex ? data.HeroExperience - TotalFullExpMinusOne() : 0;
    return Clamp01(earned / float(GetFullExpValue()));
}

void HandSocket::CheckProgress() {
    if (progressSlider) progressSlider->SetValue(Progress());
}

// A bare number under the hero's name read as its price or its power, and a running total beside a bar that fills
// with the hero's own share read as two different bars. Each hero's bar counts only what it takes itself: the
// experience earned toward it out of its own full amount, from 0 until the hero before it is full.
void HandSocket::SetExpText(int value) {
    if (!expText) return;
    const int full = GetFullExpValue();
    const DataManager& data = DataManager::Instance();
    // The running total includes this hero's own amount, so taking that off leaves what the
    // earlier heroes need: 250 - 150 = 100.
    const float before = float(value - full);
    const float earned = WeaponIndex <= data.WeaponMaxIndex ? data.HeroExperience - before : 0;
    // Rounding down keeps the text from showing a full bar early: 149.6 of 150 reads as 149.
    expText->text = fmt::format("{} / {} XP", int(std::clamp(std::floor(earned), 0.0f, float(full))), full);
}

void HandSocket::Unlock(bool unlock, bool selected) {
    _isLocked = !unlock;
    _bg->sprite = unlock ? _activeBg : _lockedBg;
    _handPng->color = unlock ? Color{} : _lockedColor;
    SetActive(_lockPng, _isLocked);
    ShowSelected(selected);
}

void HandSocket::ShowSelected(bool selected) {
    SetActive(_selected, selected);
    SetActive(_bg->Object().Parent(), !selected);
}

void HandSocket::Switch() {
    if (_isLocked) return;
    // SetWeaponIndex takes no argument, so the choice is recorded before it is called.
    DataManager::Instance().WeaponIndex = WeaponIndex;
    WeaponManager::Instance().SetWeaponIndex();
    RunAsync(FinishSwitch());
}

Sequence HandSocket::FinishSwitch() {
    co_await Milliseconds(50);
    const GameManager& game = GameManager::Instance();
    const WeaponManager& roster = WeaponManager::Instance();
    // Clears every highlight before ShowSelected below sets this one; in the other order this
    // socket would lose its own.
    game.HandSwitchPanel->UnSelectAll();
    // Hides the models of all heroes, so that only the parent of the current hero's slots is shown
    // again.
    for (const WeaponData& entry : roster.Weapons()) {
        if (entry.Prefab) SetActive(entry.Prefab->Object().Parent(), false);
    }
    SetActive(roster.CurrentSlots().front()->Object().Parent(), true);
    if (const Ref<Hand> hand = roster.WeaponPrefab()) hand->ResetColors(true);
    game.Player->ResetGun();
    ShowSelected(true);
    MergeManager::Instance().WeaponStats()->Refresh();
}

void HandSocket::OpenHand() {
    if (!Sockets().HasIndex(WeaponIndex + 1)) return;
    Sockets()[WeaponIndex + 1]->Unlock(true, false);
    // Sets the total to exactly what this hero and the earlier ones need, so the next hero's
    // earned share is 0.
    DataManager::Instance().HeroExperience = TotalFullExp();
}
