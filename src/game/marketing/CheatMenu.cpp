/*
 * Polls the keyboard each frame and turns presses into gate hits on the player, so cheats take the
 * same path as real gates. Stat keys also show feedback, and the arrows step through the roster
 * from the current hero.
 */
#include "game/marketing/CheatMenu.h"

#include "engine/input/Input.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/GateEnumType.h"
#include "game/runner/player/FeedbackManager.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

void CheatMenu::OnFrame() {
    // Updated before the early return, so the legend follows its flag even while the keys are off.
    if (_legend) _legend->SetActive(_showHints);
    if (!EnableHeroButtons) return;

    Player& row = *GameManager::Instance().Player;
    if (Input::KeyPressed(Key::Space)) row.HitGate(GateEnumType::AddWeapon, 0, false);
    if (Input::KeyPressed(Key::F)) GiveStat(GateEnumType::FireRate);
    if (Input::KeyPressed(Key::G)) GiveStat(GateEnumType::Range);
    if (Input::KeyPressed(Key::H)) GiveStat(GateEnumType::Damage);
    // Read afresh each frame, so the arrows step from the hero now in use, even if something else
    // changed it.
    _currentWeapon = WeaponManager::Instance().CurrentWeaponIndex();
    if (Input::KeyPressed(Key::Up)) {
        SetWeapon(_currentWeapon + 1);
    } else if (Input::KeyPressed(Key::Down)) {
        SetWeapon(_currentWeapon - 1);
    }
}

void CheatMenu::GiveStat(GateEnumType kind) {
    constexpr int FontSize = 80;
    constexpr Color Good = Color::Hex(0x35D463);
    Player& row = *GameManager::Instance().Player;
    // A press inside the gate lock does nothing, and says nothing.
    if (!row.CanTriggerGate()) return;
    row.HitGate(kind, StatKeyCount, false);
    row.ShowLevelUpParticle();
    // Without a feedback manager the stat and the pulse still come, only the words are missing.
    if (const Ref<FeedbackManager> feedback = FindFirst<FeedbackManager>())
        feedback->PushFeedback(fmt::format("+{} {}", StatKeyCount,
                                           kind == GateEnumType::FireRate ? "FIRE RATE"
                                           : kind == GateEnumType::Range  ? "RANGE"
                                                                          : "DAMAGE"),
                               FontSize, Good, row.Position(), axis::Up * 90.0f);
}

void CheatMenu::SetWeapon(int target) {
    const int heroes = WeaponManager::Instance().Weapons().Count();
    // With 10 heroes, a target of 10 becomes 9 and -1 becomes 0, so the arrows stop at the ends
    // and do not wrap.
    const int hero = std::clamp(target, 0, heroes - 1);
    if (const auto gate = GateOf(SuperHeroType(hero))) GameManager::Instance().Player->HitGate(*gate, 0, false);
}
