/*
 * Runs a timed booster from a single end time, held in DoubleHandActiveUntil and stored in Prefs
 * so that it outlasts a restart. Activation sets both, changes the player's hands and closes the
 * offer. From then on RefreshButtons compares the end with the local clock in each frame, shows
 * the time left, and clears the field once it has passed.
 */
#include "game/services/offers/DoubleHandManager.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/interface/CountdownText.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

// The end is stored as "31.12.2025 23:59", without its seconds.

std::string WriteEnd(DateTime end) {
    // Cuts the parts out of a text like "2025-12-31T23:59:00": day at 8, month at 5, year at 0,
    // hours and minutes at 11.
    const std::string iso = end.ToString();
    return fmt::format("{}.{}.{} {}", iso.substr(8, 2), iso.substr(5, 2), iso.substr(0, 4), iso.substr(11, 5));
}

std::optional<DateTime> ReadEnd(std::string_view text) {
    // Checks the length and the separators, which makes the cuts below safe to take; the digits
    // are left to Parse.
    if (text.size() != 16 || text[2] != '.' || text[5] != '.' || text[10] != ' ') return std::nullopt;
    return DateTime::Parse(
        fmt::format("{}-{}-{}T{}:00", text.substr(6, 4), text.substr(3, 2), text.substr(0, 2), text.substr(11)));
}

}  // namespace

bool DoubleHandManager::DoubleHandActive() const {
    return DoubleHandActiveUntil && Clock::Local() <= *DoubleHandActiveUntil;
}

void DoubleHandManager::Init() {
    // An end in memory wins, being the exact one: 23:59:40 would come back from the store as
    // 23:59:00.
    if (!DoubleHandActiveUntil) DoubleHandActiveUntil = ReadEnd(Prefs::GetString(_dateKey));
    if (DoubleHandActive()) ResetPlayer();
}

void DoubleHandManager::ActivateDoubleHand(int minutes) {
    DoubleHandActiveUntil = Clock::Local().AddMinutes(minutes);
    Prefs::SetString(_dateKey, WriteEnd(*DoubleHandActiveUntil));

    GameManager& game = GameManager::Instance();
    // During a run the hand is added as if by a gate, since the run goes on; otherwise the gun is
    // set up anew.
    if (game.IsGameInProgress()) {
        game.Player->HitGate(GateEnumType::AddWeapon, 0, true);
    } else {
        ResetPlayer();
    }
    // Undoes the stop from CheckPopup, which HidePopup leaves in place.
    game.TimeScale(false);
    HidePopup();
}

void DoubleHandManager::CheckPopup() {
    if (DoubleHandActive()) return;
    GameManager::Instance().TimeScale(true);
    GameManager::Instance().ShowPopup(_popup);
}

void DoubleHandManager::HidePopup() {
    GameManager& game = GameManager::Instance();
    if (game.IsGameInProgress()) {
        game.HideObject(_popup);
    } else {
        game.HidePopup(_popup);
    }
}

void DoubleHandManager::RefreshButtons() {
    if (!DoubleHandActiveUntil) {
        if (_buttonTexts.Count() < 2) return;
        _buttonTexts[0]->text = "Double";
        _buttonTexts[1]->text = "Hand";
    } else if (DoubleHandActive()) {
        for (const Ref<Text>& label : _buttonTexts)
            label->text = LongCountdownText(*DoubleHandActiveUntil - Clock::Local());
    } else {
        // A run keeps its hands to its end.
        DoubleHandActiveUntil.reset();
        // The stored end stays in Prefs; if it is read again, it counts as passed and is cleared
        // here once more.
        if (GameManager::Instance().IsGameInLoadout()) ResetPlayer();
    }
}

void DoubleHandManager::ResetPlayer() {
    if (GameManager::HasInstance() && GameManager::Instance().Player) {
        GameManager::Instance().Player->ResetGun();
    } else {
        // The player may not exist yet when Init runs, so this tries again until it does.
        Schedule(1, &DoubleHandManager::ResetPlayer);
    }
}
